#!/usr/bin/env python3
"""The write check on a source tree made here: each way of writing a final name in place is reported with its
file and line, the swap's own ways and the tests' files are not, and a WriteFileBytes that stops being the
swap is reported."""
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_file_writes.py")

SWAP_TEXT_FILE = "void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) { Write_File_Whole(path, bytes); }\n"


class CheckFileWrites(unittest.TestCase):
    def run_check(self, files):
        with tempfile.TemporaryDirectory() as root:
            tree = {"platform/files/text_file.cpp": SWAP_TEXT_FILE}
            tree.update(files)
            for name, text in tree.items():
                path = pathlib.Path(root) / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text, encoding="utf-8")
            run = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
            return run.returncode, run.stdout

    def test_every_way_of_writing_in_place_is_reported_by_its_line(self):
        ways = [
            "std::ofstream out(path, std::ios::binary);",
            "std::fstream f(path);",
            "stream.open(path, std::ios::out | std::ios::app);",
            "FILE* f = std::fopen(path.c_str(), \"wb\");",
            "fs::copy_file(source, target, fs::copy_options::overwrite_existing);",
            "std::filesystem::copy(folder, target, std::filesystem::copy_options::recursive);",
            "int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);",
            "int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);",
            "vb::BinaryFile f(path, vb::FileMode::ReadWrite);",
            "vb::RecordFile f(path, 40, vb::FileMode::Write);",
            "cairo_surface_write_to_png(surface, path.c_str());",
            "cairo_pdf_surface_create(path.c_str(), 10, 10);",
            "image.save(QString::fromStdString(path), \"PNG\");",
            "zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);",
            # In place without truncating: the writes that follow land in the final name.
            "int fd = ::open(path.c_str(), O_WRONLY); ::pwrite(fd, bytes.data(), bytes.size(), 0);",
            "const Fd out(path, O_RDWR);",
            "int fd = open(path.c_str(), O_CREAT | O_EXCL, 0644);",
            "int fd = ::openat(folder_fd, name, flags, 0644);",
            "ftruncate(fd, 0);",
            "file.open(QIODevice::WriteOnly);",
            # Other spellings of the same ways.
            "std::wofstream out(path);",
            "std::basic_ofstream<char> out(path);",
            "file.open(QFile::WriteOnly | QFile::Truncate);",
            "file.open(QIODeviceBase::ReadWrite);",
            "QPdfWriter writer(QString::fromStdString(path));",
            "QFile::copy(from, to);",
            "image.save(file_name, \"PNG\");",
            "int fd = ::open(path.c_str(), 01101, 0644);",
            "std::system(command.c_str());",
            "void* p = mmap(nullptr, size, PROT_WRITE, MAP_SHARED, fd, 0);",
            "sendfile(out_fd, in_fd, nullptr, size);",
            "::copy_file_range(in, nullptr, out, nullptr, n, 0);",
            "*out = std::fopen(path.c_str(), \"wb\");",
        ]
        for way in ways:
            with self.subTest(way=way):
                code, out = self.run_check({"nest/nc/writer.cpp": "void Save() {\n\n  " + way + "\n}\n"})
                self.assertEqual(code, 1, out)
                self.assertIn("nest/nc/writer.cpp:3:", out)

    def test_the_further_ways_of_writing_in_place_are_reported_by_their_line_and_way(self):
        # (the way as code stands, what the report calls it)
        ways = [
            ("namespace stdfs = std::filesystem; stdfs::copy(a, b);", "std::filesystem::copy"),
            ("copy(a, b, copy_options::overwrite_existing);", "std::filesystem::copy"),
            ("doc.save_file(path.c_str());", "save_file"),
            ("QImageWriter writer(name); writer.write(image);", "Qt writer of a picture"),
            ("QTextDocumentWriter writer(name);", "Qt writer of a picture"),
            ("QSettings settings(name, QSettings::IniFormat);", "Qt writer of a picture"),
            ("execl(\"/bin/sh\", \"sh\", \"-c\", command, nullptr);", "a program started"),
            ("::execvp(argv[0], argv.data());", "a program started"),
            ("posix_spawnp(&pid, name, nullptr, nullptr, argv, environ);", "a program started"),
            ("QProcess::execute(program, arguments);", "a program started"),
            ("process->start(program, arguments); QProcess* process;", "a program started"),
            ("pixmap->save(name, \"PNG\");", "saved under a name"),
            ("file.copy(target);", "QFile::copy"),
            ("sqlite3_backup_init(target, \"main\", source, \"main\");", "page by page"),
            ("std::filesystem::create_hard_link(building, path);", "linked to another file"),
            ("std::filesystem::copy_symlink(from, to);", "linked to another file"),
            ("::symlink(from.c_str(), to.c_str());", "linked to another file"),
            ("::linkat(AT_FDCWD, from, AT_FDCWD, to, 0);", "linked to another file"),
            ("posix_fallocate(fd, 0, size);", "resized in place"),
            ("::dup2(fd, STDOUT_FILENO);", "put in another's place"),
            ("file.open(QIODevice::OpenMode(2));", "mode as a number"),
            ("archive_write_open_filename(archive, name);", "archive written under its name"),
        ]
        for way, called in ways:
            with self.subTest(way=way):
                code, out = self.run_check({"nest/nc/writer.cpp": "void Save() {\n\n  " + way + "\n}\n"})
                self.assertEqual(code, 1, out)
                self.assertIn("nest/nc/writer.cpp:3: ", out)
                self.assertIn(called, out)

    def test_the_swap_tests_comments_and_readers_pass(self):
        code, out = self.run_check({
            "nest/nc/writer.cpp": "#include <fstream>\n// an std::ofstream here would write in place\n"
                                  "std::ifstream in(path);\nvb::Write_File_Whole(path, bytes);\n"
                                  "cairo_surface_write_to_png_stream(surface, Append, &bytes);\n"
                                  "/* an std::ofstream here,\n * fopen(path, \"w\") there\n */\n"
                                  "const char* why = \"std::ofstream would write in place\";\n"
                                  "painter.save();\n"
                                  "int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);\n"
                                  "const ssize_t n = ::pread(fd, text, sizeof text, 0);\n"
                                  # Look-alikes of the further ways: copies in memory, a shader's link, a
                                  # spawn's own action, a device opened to read.
                                  "std::copy(a.begin(), a.end(), b.begin());\n"
                                  "std::ranges::copy(a, b.begin());\n"
                                  "if (!program_->link()) return;\n"
                                  "posix_spawn_file_actions_adddup2(&actions, fd, 1);\n"
                                  "file.open(QIODevice::ReadOnly);\n"
                                  "const char* why = \"QProcess would start a program\";\n",
            "nest/nc/writer_test.cpp": "std::ofstream out(path);\n",
            "nest/nc/nc_fixture.h": "std::ofstream out(path);\n",
            "mrx6/development/bench/bench.cpp": "std::FILE* out = std::fopen(name, \"wb\");\n",
            "apps/e2e/walk.cpp": "std::ofstream out(path);\n",
        })
        self.assertEqual(code, 0, out)

    def test_an_allowance_holds_in_its_function_only(self):
        allowed = ("void Copy_Folder_Whole(const fs::path& source, const fs::path& building) {\n"
                   "  fs::copy(source, building, fs::copy_options::recursive);\n"
                   "}\n")
        code, out = self.run_check({"mrx6/common/data_copy.cpp": allowed})
        self.assertEqual(code, 0, out)
        code, out = self.run_check({"mrx6/common/data_copy.cpp": allowed + "\n"
                                    "void Copy_Elsewhere(const fs::path& a, const fs::path& b) {\n"
                                    "  auto keep = [&] { fs::copy(a, b); };\n"
                                    "  keep();\n"
                                    "}\n"})
        self.assertEqual(code, 1, out)
        self.assertIn("mrx6/common/data_copy.cpp:6:", out)
        self.assertNotIn("data_copy.cpp:2:", out)

    def test_a_plain_writer_that_is_no_longer_the_swap_is_reported(self):
        code, out = self.run_check({"platform/files/text_file.cpp": "void WriteFileBytes(const std::filesystem::path& path,"
                                                                    " std::string_view bytes) { Put(path, bytes); }\n"})
        self.assertEqual(code, 1, out)
        self.assertIn("WriteFileBytes no longer writes through Write_File_Whole", out)


if __name__ == "__main__":
    unittest.main()
