"""Prints the names of the parts of a zip file (.xlsx, .ods), one a line."""
import sys
import zipfile

for name in zipfile.ZipFile(sys.argv[1]).namelist():
    print(name)
