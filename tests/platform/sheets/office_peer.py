"""Another client of an office, as a user's own window would be: loads,
finds and closes documents that the program did not make.

office_peer.py PIPE load FILE | has FILE | close FILE | shape FILE
"""
import sys
import time

import uno
from com.sun.star.beans import PropertyValue


def desktop(pipe):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    ctx = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
    return ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)


def find(desk, url):
    components = desk.getComponents().createEnumeration()
    while components.hasMoreElements():
        c = components.nextElement()
        if hasattr(c, "getURL") and c.getURL() == url:
            return c
    return None


def main(pipe, command, path):
    desk = desktop(pipe)
    url = uno.systemPathToFileUrl(path)
    if command == "load":
        hidden = PropertyValue()
        hidden.Name, hidden.Value = "Hidden", True
        desk.loadComponentFromURL(url, "_blank", 0, (hidden,))
        print("loaded")
    elif command == "has":
        print("yes" if find(desk, url) else "no")
    elif command == "shape":
        # A workbook with a text box, as a template carries one, saved as .xls.
        hidden = PropertyValue()
        hidden.Name, hidden.Value = "Hidden", True
        doc = desk.loadComponentFromURL("private:factory/scalc", "_blank", 0, (hidden,))
        box = doc.createInstance("com.sun.star.drawing.RectangleShape")
        doc.Sheets.getByIndex(0).DrawPage.add(box)
        box.setSize(uno.createUnoStruct("com.sun.star.awt.Size", 6000, 1500))
        box.setString("Отчет за [period]")
        doc.Sheets.getByIndex(0).getCellByPosition(0, 0).setString("A1")
        flt = PropertyValue()
        flt.Name, flt.Value = "FilterName", "MS Excel 97"
        doc.storeToURL(url, (flt,))
        doc.close(True)
        print("saved")
    elif command == "close":
        doc = find(desk, url)
        if doc:
            doc.close(True)
        print("closed")


main(*sys.argv[1:4])
