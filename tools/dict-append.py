# Developer tool: appends the entries of a TSV file (English source, then the CZ, GER, LAT, TR, POL,
# ITA, PTBR and HU translations, tab separated; lines starting with # are comments) to the
# dictionaries in the given folder that lack them.  Usage: python3 tools/dict-append.py NEW.tsv data
import sys
langs = ["CZ","GER","LAT","TR","POL","ITA","PTBR","HU"]
rows = [l.rstrip("\n").rstrip("\r") for l in open(sys.argv[1], encoding="utf-8") if l.strip() and not l.startswith("#")]
for i, lang in enumerate(langs):
    path = f"{sys.argv[2]}/DICT_{lang}.LNG"
    text = open(path, encoding="utf-8-sig", newline="").read()
    sources = {l.split(";",1)[0].upper() for l in text.replace("\r\n","\n").split("\n") if ";" in l}
    add = []
    for r in rows:
        parts = r.split("\t")
        assert len(parts) == 9, r
        if parts[0].upper() not in sources:
            add.append(f"{parts[0]};{parts[i+1]}")
            sources.add(parts[0].upper())
    if add:
        if not text.endswith("\r\n"): text += "\r\n"
        text += "\r\n".join(add) + "\r\n"
        open(path, "w", encoding="utf-8-sig", newline="").write(text)
    print(lang, len(add))
