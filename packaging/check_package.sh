#!/usr/bin/env bash
# Builds the Debian package of a build folder and checks it as a user's machine would see it: the
# control fields, the files it holds, lintian, the desktop entries, and the programs started from the
# package unpacked under a scratch root (dpkg-deb -x; nothing goes into the machine's /usr).
# Usage: packaging/check_package.sh <build dir> <version> <scratch dir>
set -uo pipefail
build=$1
version=$2
out=$3
on_own_display=$(cd "$(dirname "$0")/.." && pwd)/tools/on-own-display.sh
rm -rf "$out"
mkdir -p "$out"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }


# The package is made as the build's `package` target makes it (CPack with the build's own settings, from
# the built tree), but in a folder of the check's own: the check builds nothing in the tree, so it runs
# beside the other tests and never relinks a program they are running. CTest runs it after
# the build, so the tree it packs is the one just built.
if ! (cd "$build" && cpack --config ./CPackConfig.cmake -B "$out/cpack" -D CPACK_OUTPUT_FILE_PREFIX="$out/package") \
  >"$out/package.log" 2>&1; then
  cat "$out/package.log"
  echo "FAIL: the package was not built"
  exit 1
fi
arch=$(dpkg --print-architecture)
deb="$out/package/helmcam_${version}_${arch}.deb"
if [ ! -f "$deb" ]; then
  ls "$out/package"
  echo "FAIL: no $deb"
  exit 1
fi

info=$(dpkg-deb -I "$deb")
echo "$info" >"$out/info.txt"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = helmcam ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
depends=$(field Depends)
for d in fonts-ipafont-gothic xdg-user-dirs mdbtools qt6-translations-l10n 'libc6 (>=' libqt6widgets6 libsqlite3-0 libcairo2; do
  case ", $depends" in *", $d"*) ;; *) fail "Depends lacks $d: $depends" ;; esac
done
# No maintainer script: only the control file and the checksums.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[ "$control" = "control md5sums " ] || fail "control files: $control"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
echo "$contents" >"$out/contents.txt"
for f in ./usr/bin/mrx6 ./usr/bin/ruza ./usr/bin/glimmark ./usr/bin/dbmend \
         ./usr/share/applications/helmcam-mrx6.desktop ./usr/share/applications/helmcam-dbmend.desktop \
         ./usr/share/icons/hicolor/scalable/apps/helmcam.svg \
         ./usr/share/helmcam/license.txt ./usr/share/helmcam/BaseSheet.xlsx "./usr/share/helmcam/bmp/直管開口.jpg" \
         "./usr/share/helmcam/bmp/矢印/矢印＿上.jpg" \
         ./usr/share/doc/helmcam/copyright ./usr/share/doc/helmcam/changelog.gz ./usr/share/doc/helmcam/NOTICES \
         ./usr/share/man/man1/mrx6.1.gz ./usr/share/man/man1/ruza.1.gz ./usr/share/man/man1/glimmark.1.gz \
         ./usr/share/man/man1/dbmend.1.gz; do
  grep -qxF "$f" <<<"$contents" || fail "not in the package: $f"
done
for f in ./usr/bin/suite_layout_probe ./usr/share/applications/helmcam-ruza.desktop ./usr/share/applications/helmcam-glimmark.desktop; do
  grep -qxF "$f" <<<"$contents" && fail "in the package, and should not be: $f"
done

root="$out/root"
dpkg-deb -x "$deb" "$root"
for entry in "$root"/usr/share/applications/*.desktop; do
  desktop-file-validate "$entry" >"$out/validate.txt" 2>&1 || { cat "$out/validate.txt"; fail "desktop-file-validate: $entry"; }
  grep -q '^Name\[ja\]=' "$entry" || fail "no Name[ja] in $entry"
done
grep -qx 'Exec=mrx6' "$root/usr/share/applications/helmcam-mrx6.desktop" || fail "the MRX6 entry does not start mrx6"
grep -qx 'Exec=dbmend' "$root/usr/share/applications/helmcam-dbmend.desktop" || fail "the Dbmend entry does not start dbmend"

for p in MRX6:mrx6 Ruza:ruza Glimmark:glimmark Dbmend:dbmend; do
  name=${p%%:*}
  program=${p##*:}
  answer=$(env -i PATH=/usr/bin:/bin "$root/usr/bin/$program" --version 2>&1)
  [ "$answer" = "$name $version" ] || fail "$program --version answered '$answer'"
done

# Run on a virtual screen of its own as `bash -c "$until_ready" run_until <limit> <ready> <program> [args...]`: runs the
# program on the virtual screen until it ends (its status), or until the shell test `ready`, looked at ten
# times a second, holds: that ends it with status 124, as `timeout` ends a program. One neither ready nor
# ended after `limit` seconds, a bound a loaded machine stays far within, is ended with status 125.
until_ready='
  limit=$1 ready=$2
  shift 2
  "$@" &
  pid=$!
  end=$((SECONDS + limit))
  while kill -0 "$pid" 2>/dev/null; do
    if eval "$ready"; then kill "$pid"; wait "$pid"; exit 124; fi
    if [ "$SECONDS" -ge "$end" ]; then kill "$pid"; wait "$pid"; exit 125; fi
    sleep 0.1
  done
  wait "$pid"'
# Whether a window of the virtual screen has this title (read in UTF-8, which the titles are).
window_shown="LC_ALL=C.UTF-8 xwininfo -root -tree 2>/dev/null | grep -qF"

# The first start on an empty home folder: the home is set up from the unpacked share/helmcam and the
# set-up wizard waits for the user: its window comes up and stays until the program is ended.
home="$out/home"
mkdir -p "$home/user"
# The virtual screens' scratch files stay in the check's own folder, where nothing else on the machine
# tidies them away while a screen is still running.
mkdir -p "$out/tmp"
env -i PATH=/usr/bin:/bin TMPDIR="$out/tmp" HOME="$home/user" HELMCAM_HOME="$home/helmcam" HELMCAM_LANG=ja \
  bash "$on_own_display" --screen 1280x1024x24 bash -c "$until_ready" run_until 120 "$window_shown 'セットアップ\"'" "$root/usr/bin/mrx6" >"$out/first_start.log" 2>&1
rc=$?
[ "$rc" -eq 124 ] || { cat "$out/first_start.log"; fail "the first start ended ($rc) before the user answered the agreement"; }
log="$home/helmcam/Setuplog.txt"
share="$root/usr/share/helmcam"
expected=$(printf 'OK : Folder Crate : %s\r\n' "$home/helmcam" "$home/helmcam/Data/Main" "$home/helmcam/TenkaiData/Main" \
             "$home/helmcam/NESTData" "$home/helmcam/src/ﾏｽﾀ"; printf 'OK : Folder Copy : %s %s\r\n' "$share" "$home/helmcam"
           printf 'OK : File Found : %s\r\n' "$share/license.txt")
[ "$(cat "$log" 2>/dev/null)" = "$expected" ] || { cat -A "$log"; fail "the set-up log is not as expected"; }
for f in license.txt BaseSheet.xlsx "bmp/直管開口.jpg"; do
  cmp -s "$share/$f" "$home/helmcam/$f" || fail "not copied home: $f"
done
[ -e "$home/helmcam/LicenseAccepted.txt" ] && fail "the agreement was stored without the user's answer"

# A home folder that cannot be made (a file stands where its parent folder should be, which stops root
# too): the program says which folder and ends before it uses anything.
echo "not a folder" >"$out/blocked"
env -i PATH=/usr/bin:/bin TMPDIR="$out/tmp" HOME="$home/user" HELMCAM_HOME="$out/blocked/helmcam" HELMCAM_LANG=ja \
  bash "$on_own_display" --screen 1280x1024x24 bash -c "$until_ready" run_until 120 "$window_shown '\"MRX6\"'" "$root/usr/bin/mrx6" >"$out/blocked_start.log" 2>&1
rc=$?
# It ends, or waits on the box that tells the user why (ended once the box is up); either way it wrote
# nothing and its reason names the folder.
[ "$rc" -ne 0 ] || fail "MRX6 ended normally with a home folder it could not make"
grep -qF "$out/blocked/helmcam" "$out/blocked_start.log" || { cat "$out/blocked_start.log"; fail "the message does not name the folder"; }
[ -z "$(find "$home/user" -name '*.mdb' 2>/dev/null)" ] || fail "MRX6 made databases elsewhere"

# Every program's manual page reads without a warning of man's formatter, as lintian reads it.
for page in "$root"/usr/share/man/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "the manual page $page: $warnings"
  zcat "$page" | grep -q '^\.SH NAME' || fail "the manual page $page has no NAME section"
done

# No finding of lintian is accepted.
lintian --tag-display-limit 0 "$deb" >"$out/lintian.txt" 2>&1
if grep -qE '^(E|W): ' "$out/lintian.txt"; then
  cat "$out/lintian.txt"
  fail "lintian"
fi

[ "$failures" -eq 0 ] || exit 1
echo "package $deb checked"
