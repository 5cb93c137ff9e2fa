#!/usr/bin/env bash
# man-from-help.sh TOOL OUT.1 [SEE-ALSO...]
# Writes TOOL's manual page from its own --version, --help and each command's --help, so the
# page says exactly what the program says. The overall help is read in blank-line separated
# blocks: its first line names the tool, "Usage:" gives the synopsis, "Commands:" the list
# of commands, "Exit status:" its section; any other block is description. Each command's
# help is kept as the program lays it out, since it aligns its own columns and examples.
set -euo pipefail
tool=${1:?usage: man-from-help.sh TOOL OUT.1 [SEE-ALSO...]}
out=${2:?usage: man-from-help.sh TOOL OUT.1 [SEE-ALSO...]}
shift 2

# Backslashes and hyphens escaped for roff; a line starting with a control character is
# made plain text.
escape() { sed -e 's/\\/\\e/g' -e 's/-/\\-/g' -e "s/^\\([.']\\)/\\\\\\&\\1/"; }

name=$(basename "$tool")
version=$("$tool" --version | head -n1 | escape)
help=$("$tool" --help | escape)
commands=$(awk '/^Commands:/ { listing = 1; next } /^$/ { listing = 0 } listing && /^  [^ ]/ { print $1 }' <<<"$help")
[[ -n "$commands" ]] || { echo "man-from-help.sh: no commands in '$name --help'" >&2; exit 1; }

# Writes the sections of the overall help: part=head (NAME, SYNOPSIS, DESCRIPTION) or
# part=tail (EXIT STATUS).
sections() {
  awk -v part="$1" 'BEGIN { RS = "" }
    NR == 1 {
      n = split($0, lines, "\n")
      if (part == "head") {
        summary = lines[1]; sub(/^[^ ]+ /, "", summary); sub(/\.$/, "", summary)
        printf ".SH NAME\n%s \\- %s\n", tool, summary
        description = ".PP\n" $0 "\n"
      }
      next
    }
    /^Usage:/ {
      if (part != "head") next
      n = split($0, lines, "\n")
      print ".SH SYNOPSIS\n.nf"
      for (i = 1; i <= n; i++) { line = lines[i]; sub(/^(Usage:)? +/, "", line); print line }
      print ".fi"
      next
    }
    /^Commands:/ { next }
    /^Exit status:/ {
      if (part != "tail") next
      text = $0; sub(/^Exit status: */, "", text)
      printf ".SH \"EXIT STATUS\"\n%s\n", text
      next
    }
    { description = description ".PP\n" $0 "\n" }
    END { if (part == "head" && description != "") printf ".SH DESCRIPTION\n%s", description }
  ' tool="$(escape <<<"$name")" <<<"$help"
}

{
  printf '.TH %s 1 "" "%s" "User Commands"\n' "$(tr '[:lower:]' '[:upper:]' <<<"$name" | escape)" "$version"
  sections head
  echo ".SH COMMANDS"
  for command in $commands; do
    summary=$(awk -v c="$command" '/^Commands:/ { listing = 1; next } listing && $1 == c { sub(/^ +[^ ]+ +/, ""); print; exit }' <<<"$help")
    echo ".SS $command \\(em $summary"
    echo ".nf"
    "$tool" "$command" --help | escape
    echo ".fi"
  done
  sections tail
  if [[ $# -gt 0 ]]; then
    echo ".SH \"SEE ALSO\""
    # Each "page(N)" as ".BR page (N)", a comma after all but the last.
    count=0
    for page in "$@"; do
      count=$((count + 1))
      printf '.BR %s (%s%s\n' "$(escape <<<"${page%(*}")" "${page##*(}" "$([[ $count -lt $# ]] && echo ,)"
    done
  fi
} >"$out.tmp"
mv "$out.tmp" "$out"
