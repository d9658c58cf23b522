#!/usr/bin/env python3
"""Builds resources/strings.txt, the program's string table, from the design
notes folder.

    scripts/extract_strings.py <design notes folder> [output file]

The notes quote string-table entries in a few ways: `string N "text"`,
`string-table text N ("text")`, `"text" (string N)`, `"text" (N)`, and
ranges such as `texts A to B: "t1", "t2", ...`. Every id found gets its text;
an id quoted without a text gets the placeholder "#N". Help pages are the
entries 12000 + n ("id 4009 gives "page"" becomes entry 16009).

Output: one entry a line, `<id><TAB><text>`, sorted by id, with \\n, \\t and
\\\\ standing for a line break, a tab and a backslash. The file is generated:
edit the notes or this script, not the output.
"""

import collections
import pathlib
import re
import sys

QUOTE = r'"([^"\n]{1,400})"'
ID = r'(\d{2,5})'
# Words that announce a string-table id.
LEAD = r'(?:[Ss]tring(?:-table)?(?: (?:text|entry|id))?|[Ss]tring-table (?:text|entry|id))'

WITH_TEXT = [
    # string 2105 ("Répertoire"), string-table text 8361 ("...")
    re.compile(LEAD + r' ' + ID + r' \(' + QUOTE + r'\)'),
    # string 8287 "Trop de points..." / string-table entry 8204, "Fichier..."
    re.compile(LEAD + r' ' + ID + r',? ' + QUOTE),
    # "Guide" (string 1481) / "x" (string-table text 530)
    re.compile(QUOTE + r' \(' + LEAD + r' ' + ID + r'[),;]'),
    # "Taille" (2068)
    re.compile(QUOTE + r' \(' + ID + r'\)'),
    # "start=" (text 664)
    re.compile(QUOTE + r' \(text ' + ID + r'\)'),
    # ... the text 1482 ("Guide vertical")
    re.compile(r'\b(?:the )?(?:text|entry) ' + ID + r',? \(?' + QUOTE),
]
RANGE = re.compile(LEAD.replace('(?: (?:text|entry|id))?', '(?: (?:texts|entries|ids))?') +
                   r's? ' + ID + r' (?:to|à) ' + ID + r'(?:, in order)?: ((?:' + QUOTE + r'(?:, | and |; )?)+)')
RANGE_WORDS = re.compile(r'[Ss]tring-table (?:texts|entries) ' + ID + r' (?:to|à) ' + ID +
                         r'(?:, in order)?: ([^.;\n]+)')
BARE = re.compile(r'(?<![\w.])' + LEAD + r's? ' + ID + r'(?![\d.]| \+)')
LIST_AFTER = re.compile(r'[Ss]tring-table (?:texts|entries|ids) ' + ID + r'((?:(?:, | and | or )' + ID + r')+)')
HELP = re.compile(r'id ' + ID + r' gives ' + QUOTE)
# | `rotation` | 642 | "rotation" |: a table of numbered texts
ROW = re.compile(r'^\|[^\n]*\| ' + ID + r' \| ' + QUOTE, re.M)


STRING_CONTEXT = re.compile(r'[Ss]tring|LoadString|Texte_de_la_chaine')
PART_CONTEXT = re.compile(r'[Ss]tring[- ]table')
# A section that says its string-table numbers stand in parentheses.
PART_PARENTHESES = re.compile(r'[Ss]tring[- ]table[^.]*identifiers? in parentheses')


def speaks_of_strings(body, start, end):
    """The text near a match, or the section (Part) holding it, speaks of the
    string table."""
    if STRING_CONTEXT.search(body, max(0, start - 3000), end + 200):
        return True
    head = body.rfind('\n# ', 0, start)
    tail = body.find('\n# ', end)
    return bool(PART_PARENTHESES.search(body, max(0, head), tail if tail >= 0 else len(body)))


def escape(text):
    return text.replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n')


def collect(folder):
    texts = collections.defaultdict(collections.Counter)
    explicit = collections.defaultdict(collections.Counter)
    bare = set()
    for path in sorted(pathlib.Path(folder).glob('*.md')):
        body = path.read_text(encoding='utf-8')
        for n, pattern in enumerate(WITH_TEXT):
            for m in pattern.finditer(body):
                a, b = m.group(1), m.group(2)
                ident, text = (int(a), b) if a.isdigit() else (int(b), a)
                if n >= 3 and (not speaks_of_strings(body, m.start(), m.start())
                               or not re.search(r'[^\W\d_]', text)):
                    continue  # "x" (N) is a string id only where the text around speaks of strings
                (explicit if n < 3 else texts)[ident][text] += 1
        for m in ROW.finditer(body):
            table_start = body.rfind('\n\n', 0, m.start())
            if PART_CONTEXT.search(body, max(0, table_start - 300), m.start()):
                texts[int(m.group(1))][m.group(2)] += 1
        for m in RANGE_WORDS.finditer(body):
            first, last = int(m.group(1)), int(m.group(2))
            rest = m.group(3).rstrip(' |')  # a list that ends a table cell
            quoted = re.findall(QUOTE, rest)
            words = quoted if quoted else [w.strip() for w in re.split(r',| and ', rest) if w.strip()]
            if last >= first and len(words) == last - first + 1:
                for i, w in enumerate(words):
                    explicit[first + i][w] += 1
            else:
                bare.update(range(first, last + 1)) if 0 < last - first < 200 else None
        for m in BARE.finditer(body):
            bare.add(int(m.group(1)))
        for m in LIST_AFTER.finditer(body):
            bare.add(int(m.group(1)))
            bare.update(int(x) for x in re.findall(r'\d{2,5}', m.group(2)))
        for m in HELP.finditer(body):
            explicit[12000 + int(m.group(1))][m.group(2)] += 1
    table = {}
    for ident in set(texts) | set(explicit) | bare:
        if ident in explicit:
            table[ident] = explicit[ident].most_common(1)[0][0]
        elif ident in texts:
            table[ident] = texts[ident].most_common(1)[0][0]
        else:
            table[ident] = '#%d' % ident
    return table


def main(argv):
    if len(argv) < 2 or not pathlib.Path(argv[1]).is_dir():
        sys.stderr.write('usage: extract_strings.py <design notes folder> [output file]\n')
        return 2
    out = pathlib.Path(argv[2]) if len(argv) > 2 else \
        pathlib.Path(__file__).resolve().parent.parent / 'resources' / 'strings.txt'
    table = collect(argv[1])
    lines = ['%d\t%s\n' % (ident, escape(table[ident])) for ident in sorted(table)]
    out.write_text(''.join(lines), encoding='utf-8')
    with_text = sum(1 for t in table.values() if not t.startswith('#'))
    sys.stderr.write('%d entries, %d with a text, written to %s\n' % (len(table), with_text, out))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
