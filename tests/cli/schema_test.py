#!/usr/bin/env python3
"""The published JSON Schema against tdcfg itself: every document that export
gives validates, and the refusals that the schema can express are refused by
both the schema and import.

Arguments: the schema, the tdcfg program, the program that writes exported
documents for random configurations."""

import copy
import json
import pathlib
import subprocess
import sys
import tempfile

import jsonschema

BASE = {
    "format": "tdcfg/1",
    "dataBlock": 1,
    "charSet": "Latin 1",
    "messages": [
        {"number": 1, "acknowledge": False, "runs": [{"row": 1, "text": "One"}]},
        {"number": 2, "acknowledge": True, "runs": [
            {"row": 1, "text": "T="},
            {"row": 1, "column": 3, "format": "real", "digits": 2}]},
    ],
}

# (JSON path as keys and indexes, value) that the schema and import both refuse.
REFUSALS = [
    (["format"], "tdcfg/2"),
    (["dataBlock"], 0),
    (["dataBlock"], 65536),
    (["language"], "Klingon"),
    (["charSet"], "Latin 2"),
    (["password"], {"enabled": True, "value": 65536}),
    (["functionKeyByte"], 256),
    (["updateInterval"], 16),
    (["messageChars"], 30),
    (["layout"], {"blockStart": -1}),
    (["messages"], []),
    (["colour"], "red"),
    (["messages", 0, "acknowledge"], True),
    (["messages", 0, "number"], 0),
    (["messages", 0, "runs", 0, "text"], "a\tb"),
    (["messages", 0, "runs", 0, "text"], "\u03a9"),
    (["messages", 0, "runs", 0, "text"], "twenty-one characters"),
    (["messages", 0, "runs", 0, "digits"], 1),
    (["messages", 1, "runs", 1, "digits"], 8),
    (["messages", 1, "runs", 1, "column"], 21),
    (["messages", 1, "runs", 1, "format"], "float"),
    (["messages", 1, "runs", 1, "data"], [1, 2, 3, 4, 5]),
    (["messages", 1, "runs", 1, "data"], [256]),
    (["messages", 1, "runs", 1, "row"], 3),
]


def changed(path, value):
    doc = copy.deepcopy(BASE)
    target = doc
    for key in path[:-1]:
        target = target[key]
    target[path[-1]] = value
    return doc


def imports(tdcfg, doc):
    run = subprocess.run([tdcfg, "import", "-", "-"], input=json.dumps(doc).encode(),
                         capture_output=True, check=False)
    return run.returncode == 0


def main():
    schema_path, tdcfg, samples = sys.argv[1:4]
    schema = json.loads(pathlib.Path(schema_path).read_text(encoding="utf-8"))
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    failures = []

    with tempfile.TemporaryDirectory() as directory:
        subprocess.run([samples, directory, "150"], check=True, capture_output=True)
        documents = sorted(pathlib.Path(directory).glob("*.json"))
        if len(documents) < 100:
            failures.append(f"only {len(documents)} exported documents")
        for path in documents:
            for error in validator.iter_errors(json.loads(path.read_text(encoding="utf-8"))):
                failures.append(f"{path.name}: {error.json_path}: {error.message}")

    if not imports(tdcfg, BASE) or list(validator.iter_errors(BASE)):
        failures.append("the base document is refused")
    for path, value in REFUSALS:
        doc = changed(path, value)
        if validator.is_valid(doc):
            failures.append(f"schema accepts {path} = {value!r}")
        if imports(tdcfg, doc):
            failures.append(f"import accepts {path} = {value!r}")

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
