#!/usr/bin/env bash
# Builds the Debian package of a build tree, unpacks it into a temporary root and starts the
# installed command-line tool and program from there with a private home: both must find their
# data in the installed share folder. Also checks the package's fields, the desktop entry, the
# clone file type, the software-centre metadata, the icons and the manual pages.
# Usage: package_test.sh CPACK BUILD_DIR
set -euo pipefail
cpack=$1
build=$2
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for tool in dpkg-deb dpkg-shlibdeps file desktop-file-validate update-mime-database appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done

echo "== package"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/pack" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/pack/*.deb)
depends=$(dpkg-deb --field "$deb" Depends)
[[ $depends == *libqt6widgets6* ]] || fail "Depends lacks Qt: $depends"
[[ $(dpkg-deb --field "$deb" Description) == *dialout* ]] || fail "the description lacks the dialout hint"

root=$work/root
dpkg -x "$deb" "$root"
share=$root/usr/share

echo "== desktop entry, clone file type, software-centre metadata, icons, manual pages"
desktop-file-validate "$share/applications/rt5064n.desktop" || fail "desktop entry"
# The database compiled from the package's type alone maps *.icf to it, as a kind of text.
update-mime-database "$share/mime" >"$work/mime.log" 2>&1 || { cat "$work/mime.log"; fail "MIME database"; }
grep -qx 'application/x-rt5064n-clone:\*\.icf' "$share/mime/globs" || fail "*.icf is not a clone file"
grep -qx 'application/x-rt5064n-clone text/plain' "$share/mime/subclasses" || fail "a clone file is not text"
grep -qx 'application/x-rt5064n-clone:application-x-rt5064n-clone' "$share/mime/icons" ||
  fail "the clone file type names no icon of its own"
metainfo=$share/metainfo/invalid.example.rt5064n.metainfo.xml
# The metadata with the desktop entry and icons it refers to, as installed.
appstreamcli validate-tree --no-net "$root" || fail "software-centre metadata"
version=$(dpkg-deb --field "$deb" Version)
grep -qF "<release version=\"$version\"" "$metainfo" || fail "the metadata's newest release is not $version"
grep -qF '<launchable type="desktop-id">rt5064n.desktop</launchable>' "$metainfo" ||
  fail "the metadata does not name the desktop entry"
for kind_name in apps/rt5064n mimetypes/application-x-rt5064n-clone; do
  icons=("$share"/icons/hicolor/*x*/"$kind_name".png)
  [ -f "${icons[0]}" ] || fail "no icon $kind_name"
  for icon in "${icons[@]}"; do
    size=$(basename "$(dirname "$(dirname "$icon")")")
    file "$icon" | grep -q "PNG image data, ${size/x/ x }," || fail "$icon is not a PNG of $size"
  done
  svg=$share/icons/hicolor/scalable/$kind_name.svg
  file "$svg" | grep -q "SVG Scalable Vector Graphics image" || fail "$svg is not an SVG picture"
done
for page in rt5064n rt5064n-clone; do
  gzip -t "$share/man/man1/$page.1.gz" || fail "manual page $page"
  zcat "$share/man/man1/$page.1.gz" | grep -q "^\.TH ${page^^} 1" || fail "$page.1 is not the manual page of $page"
done
# Every language of the installed index: its overlay, and the help's contents page and help
# overlay the language overlay names, beside the overlays.
data=$share/rt5064n
for overlay in $(sed -n '/^#GI_Sys_Language$/,/^#/{/^#/d;p}' "$data/RT5064N.OVL" | cut -f2); do
  [ -f "$data/$overlay" ] || fail "the language overlay $overlay is not installed"
  for key in GI_Sys_MyHelpFile GI_Sys_MyHelpOvl; do
    named=$(grep -A1 -x "#$key" "$data/$overlay" | tail -1)
    [ -f "$data/$named" ] || fail "$named, named by $overlay, is not installed"
  done
done
# The German help beside the English one, page for page.
[ -f "$data/RT5064N_DE_HELP.OVL" ] || fail "the German help overlay is not installed"
[ "$(ls "$data/help/de")" = "$(ls "$data/help/en")" ] || fail "the German help pages differ from the English ones"

home=$work/home
mkdir -m 700 "$home"
private=(env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home")

echo "== the installed command-line tool"
# A read loads the overlays and the initial clone file, then fails on the missing port: status 2.
# Without its data the tool stops with status 3 before it gets there.
status=0
"${private[@]}" "$root/usr/bin/rt5064n-clone" read --port "$work/no-port" -o "$work/read.icf" </dev/null \
  >"$work/tool.out" 2>"$work/tool.err" || status=$?
cat "$work/tool.err"
[ "$status" -eq 2 ] && grep -q "$work/no-port" "$work/tool.err" ||
  fail "rt5064n-clone read ended with status $status instead of failing on the port"

# Starts the installed program offscreen with the given arguments, waits until it catches
# SIGTERM (its data loaded; a fatal stop never gets there), ends it so and checks that it ended
# cleanly and wrote its settings.
run_program() {
  "${private[@]}" QT_QPA_PLATFORM=offscreen "$root/usr/bin/rt5064n" "$@" </dev/null >"$work/program.log" 2>&1 &
  pid=$!
  for _ in $(seq 600); do
    catches_term && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! catches_term; then
    kill -KILL "$pid" 2>/dev/null || true
    cat "$work/program.log"
    fail "the program did not come up"
  fi
  kill -TERM "$pid"
  status=0
  wait "$pid" || status=$?
  pid=
  cat "$work/program.log"
  [ "$status" -eq 0 ] || fail "the program ended with status $status on SIGTERM"
  # Settings are written only at a clean end.
  [ -s "$home/config/Quib/Dravix/settings" ] || fail "the program wrote no settings"
}
catches_term() {
  local mask
  mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$pid/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (((0x$mask >> 14) & 1))
}

echo "== the installed program"
# Its version, answered without a display, is the package's.
answer=$("${private[@]}" "$root/usr/bin/rt5064n" --version) || fail "rt5064n --version failed"
[ "$answer" = "rt5064n $version" ] || fail "rt5064n --version says '$answer', the package is $version"
run_program

echo "== the installed program opens a clone file given to it, as the desktop entry does"
# The signal is handled once the program runs its loop, after the file has opened; an opened
# file heads the recent list in the settings.
cp "$share/rt5064n/RT5064N_Pmr.icf" "$work/given.icf"
grep -q '^Exec=rt5064n %f$' "$share/applications/rt5064n.desktop" || fail "the desktop entry does not pass the file"
run_program "$work/given.icf"
grep -qF "$work/given.icf" "$home/config/Quib/Dravix/settings" || fail "the file given was not opened"
echo "package test passed"
