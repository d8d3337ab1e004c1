#!/usr/bin/env python3
"""Writes a page's markup without its comments, and the blank lines they leave, for the page as it is sent.

    scripts/without-comments.py IN OUT
"""
import pathlib
import re
import sys

COMMENT = re.compile(r'[ \t]*<!--.*?-->[ \t]*\n?', re.S)

if __name__ == '__main__':
    source, target = (pathlib.Path(argument) for argument in sys.argv[1:3])
    target.write_text(COMMENT.sub('', source.read_text(encoding='utf-8')), encoding='utf-8')
