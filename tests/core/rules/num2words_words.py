"""Writes numbers in Russian words with python3-num2words, one line per input line.

Each input line is a mode and a number: "plain 1234", "figures 1234.56" (kopecks as
two figures) or "words 1234.56" (kopecks in words).  The output keeps the library's
words and blanks; only the first letter is made a capital, as the program writes it.
No separator is put between roubles and kopecks.
"""

import sys
from decimal import Decimal

from num2words import num2words


def words(mode, number):
    if mode == "plain":
        return num2words(int(number), lang="ru")
    return num2words(Decimal(number), lang="ru", to="currency", currency="RUB",
                     separator="", cents=(mode == "words"))


with open(sys.argv[1], encoding="utf-8") as sample:
    for line in sample:
        mode, number = line.split()
        text = words(mode, number)
        print(text[:1].upper() + text[1:])
