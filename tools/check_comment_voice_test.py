#!/usr/bin/env python3
"""The comment-voice check on a source tree made here: a comment or a document line that speaks of "the
original" is reported by its file and line, in every kind of file it reads; code, names and the texts a
user reads pass."""
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_comment_voice.py")


class CheckCommentVoice(unittest.TestCase):
    def run_check(self, files):
        with tempfile.TemporaryDirectory() as root:
            for name, text in files.items():
                path = pathlib.Path(root) / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text, encoding="utf-8")
            run = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
            return run.returncode, run.stdout

    def test_each_kind_of_comment_is_reported_by_its_line(self):
        cases = [
            ("mrx6/a.cpp", "int x = 1;\n\n// Rounded as the original did.\n"),
            ("mrx6/a.h", "int x;\n\nint y;  // the Original's order\n"),
            ("mrx6/a.cpp", "/* One line\n\n   kept from the original's table. */\nint x;\n"),
            ("tools/c.py", "x = 1\n\ny = 2  # originally a table\n"),
            ("tools/c.py", "def f():\n    '''One line.\n    As the original wrote it.'''\n"),
            ("tools/d.sh", "echo \"#\"\n\n# as in the original installer\n"),
            ("CMakeLists.txt", "project(x)\n\nset(A 1) # the original's order\n"),
            ("cmake/e.cmake", "#[[ first\n\nas in the original ]]\n"),
            (".clang-tidy", "Checks: >\n\n#   keep the original's chains\n"),
            ("setup/README.md", "# Setup\n\n- The original installer is not built.\n"),
        ]
        for name, text in cases:
            with self.subTest(name=name, text=text):
                code, out = self.run_check({name: text})
                self.assertEqual(code, 1, out)
                self.assertIn(name + ":3:", out)

    def test_code_names_user_texts_and_the_trades_words_pass(self):
        code, out = self.run_check({
            "nest/shape/part_transforms.cpp":
                "void T_ShapeDataClass::RestoreOriginal(ShapeRecord part) {}\n"
                "m.Wrap = scene3d::WrapMode::Original;  // keeps its size\n"
                "// WrapMode::Original: the data at its own scale.\n"
                "Cap(\"Label3\", \"When you make original spec, please add spec\");\n"
                "const char* raw = R\"(// the original)\";\n"
                "char c = '\"'; // a quote\n"
                "// Each piece 500 x 300 of the block.\n",
            "apps/e2e/walk.py": "x = 'the original layout'  # a text the form shows\n",
            "tools/f.sh": "echo 'the # original'\n",
            "mrx6/README.md": "- Every set lists its pieces.\n",
            "build/gen/out.cpp": "// as the original did\n",
        })
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
