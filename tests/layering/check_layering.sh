#!/usr/bin/env bash
# Include rules of the layers that the include roots of the build cannot enforce on their own, and the rule that
# hint codes are named once.
#
#   check_layering.sh <source dir> relative_includes
#       No include in a layer folder names a path with "..": a layer reaches other folders only through its
#       include root, which holds exactly the layers it may use, while a relative path would reach any folder.
#   check_layering.sh <source dir> rules_themes
#       No file in a theme folder of rules/ (anything but rules/pipelines/) includes rules/pipelines/: the
#       product lines build on the themes, never the other way round.
#   check_layering.sh <source dir> pipeline_lines
#       The product lines of rules/pipelines/ are independent of each other: a file of a line's folder
#       (rules/pipelines/<line>/) includes no other line's folder, a family (rules/pipelines/families/<family>/)
#       includes no line, and the step machinery (rules/pipelines/core/) includes neither a family nor a line.
#       Only the index of the lines, rules/pipelines/Produktlinien.h, includes every line.
#   check_layering.sh <source dir> hint_codes
#       Hint codes are named once, in frame/HintCodes.h: no file of frame/, rules/, products/ or plugin/ passes a
#       string literal to a hint function (RedBoxAddEntry, the hint markers and the wrappers listed below, the hint
#       code feature FN_ZELVARO_REDBOXCODE_L) or keeps a hint constant of its own (a name with "Hinweis" holding a
#       text of digits); and every code named in frame/HintCodes.h stands in its list zelvaro_hint::kAlle, whose
#       codes the header itself checks for doubles at compile time.
#   check_layering.sh <source dir> theme_order
#       The themes of rules/ are ordered, lowest first: placement, media, panels, plinth, commerce. A theme file
#       includes headers of the rule kit (rules/kit/) and of the themes below its own only, never of a theme above
#       it, so that no two themes depend on each other.
#   check_layering.sh <source dir> init_includes
#       The initialisation library (init/) uses the frame and the host alone: no file of it includes a header of
#       rules/, products/, plugin/ or standin/. A rule it needs is reached through an exported toolbox member.
#
# Every offending line is printed as <file>:<line>: <what>, and the check fails if there is one.
set -euo pipefail

# The layer folders whose includes are checked.
layers=(frame rules products plugin standin init)

# Theme files allowed to include rules/pipelines/ for the time being (reported, not refused); a listed file that
# no longer includes it fails the check, so that the list only shrinks. Empty: every theme file is refused.
pipeline_includes_allowed=()

# The themes of rules/ from the lowest to the highest.
theme_order=(placement media panels plinth commerce)

# Theme includes that break the order for the time being (reported, not refused), as "<file> <included header>";
# a listed include that is gone fails the check, so that the list only shrinks.
theme_includes_allowed=()

include_directive='^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]'

# file:line:text of every include in the given folders whose path matches the pattern.
find_includes() {
  local pattern=$1
  shift
  grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.def' --include='*.inc' \
    "${include_directive}${pattern}" "$@" || true
}

# Prints one offending line in the form <file>:<line>: <message>: <text>.
report() {
  local found=$1 message=$2
  local file=${found%%:*} rest=${found#*:}
  local line=${rest%%:*} text=${rest#*:}
  echo "${file}:${line}: ${message}: ${text#"${text%%[![:space:]]*}"}"
}

# Fails for every entry of an allow list (named by $1) that the check no longer met (keys of the array named by $2):
# such a list only shrinks. An entry is "<file>" or "<file> <included header>"; $3, when given, is what the entries
# include.
stale_entries() {
  local -n entries=$1 met=$2
  local entry failed=0
  for entry in "${entries[@]}"; do
    if [[ -z ${met[${entry}]:-} ]]; then
      echo "${entry%% *}: error: listed as allowed to include ${3:-${entry#* }} but no longer does; remove it" \
        "from $1 in tests/layering/check_layering.sh"
      failed=1
    fi
  done
  return ${failed}
}

check_relative_includes() {
  local failed=0 found
  while IFS= read -r found; do
    [[ -n ${found} ]] || continue
    report "${found}" 'error: relative include path (include by the layer root, e.g. "host/QvBase.h")'
    failed=1
  done < <(find_includes '([^">]*/)?\.\.[/">]' "${layers[@]}")
  return ${failed}
}

check_init_includes() {
  local failed=0 found
  while IFS= read -r found; do
    [[ -n ${found} ]] || continue
    report "${found}" 'error: the initialisation library includes a layer it may not use (frame/ and host/ only)'
    failed=1
  done < <(find_includes '(rules|products|plugin|standin)/' init)
  return ${failed}
}

check_rules_themes() {
  local failed=0 found file allowed
  declare -A including=()
  while IFS= read -r found; do
    [[ -n ${found} ]] || continue
    file=${found%%:*}
    [[ ${file} == rules/pipelines/* ]] && continue
    including[${file}]=1
    if [[ " ${pipeline_includes_allowed[*]} " == *" ${file} "* ]]; then
      report "${found}" 'note: theme file includes rules/pipelines/ (listed as allowed for now)'
    else
      report "${found}" 'error: theme file of rules/ includes rules/pipelines/'
      failed=1
    fi
  done < <(find_includes 'rules/pipelines/' rules)
  stale_entries pipeline_includes_allowed including rules/pipelines/ || failed=1
  return ${failed}
}

check_theme_order() {
  local failed=0 found file rest text header theme used pair allowed i
  declare -A rank=() seen=() listed=()
  for i in "${!theme_order[@]}"; do rank[${theme_order[$i]}]=${i}; done
  for allowed in "${theme_includes_allowed[@]}"; do listed[${allowed}]=1; done
  while IFS= read -r found; do
    [[ -n ${found} ]] || continue
    file=${found%%:*}
    rest=${found#*:}
    text=${rest#*:}
    header=${text#*[\"<]}
    header=${header%%[\">]*}
    theme=${file#rules/}
    theme=${theme%%/*}
    used=${header#rules/}
    used=${used%%/*}
    [[ -n ${rank[${theme}]:-} && -n ${rank[${used}]:-} && ${theme} != "${used}" ]] || continue
    (( rank[${used}] < rank[${theme}] )) && continue
    pair="${file} ${header}"
    seen[${pair}]=1
    if [[ -n ${listed[${pair}]:-} ]]; then
      report "${found}" "note: theme ${theme} includes theme ${used}, which is not below it (listed as allowed for now)"
    else
      report "${found}" "error: theme ${theme} includes theme ${used}, which is not below it (order: ${theme_order[*]})"
      failed=1
    fi
  done < <(find_includes 'rules/[a-z]+/' "${theme_order[@]/#/rules/}")
  stale_entries theme_includes_allowed seen || failed=1
  return ${failed}
}

check_pipeline_lines() {
  local failed=0 found file included owner target
  while IFS= read -r found; do
    [[ -n ${found} ]] || continue
    file=${found%%:*}
    included=${found#*\"rules/pipelines/}
    included=${included%%\"*}
    owner=${file#rules/pipelines/}
    [[ ${owner} == */* ]] || continue  # the index of the lines
    case ${owner} in
      core/*) owner=core ;;
      families/*) owner=families/$(cut -d/ -f2 <<<"${owner}") ;;
      *) owner=${owner%%/*} ;;
    esac
    [[ ${included} == */* ]] || {
      report "${found}" 'error: include of a file outside the folders of rules/pipelines/'
      failed=1
      continue
    }
    case ${included} in
      core/*) target=core ;;
      families/*) target=families/$(cut -d/ -f2 <<<"${included}") ;;
      *) target=${included%%/*} ;;
    esac
    [[ ${target} == "${owner}" ]] && continue
    case ${owner}:${target} in
      core:*) report "${found}" 'error: the step machinery includes a product line or family'; failed=1 ;;
      families/*:core | families/*:families/*) ;;
      families/*:*) report "${found}" 'error: a family includes a product line'; failed=1 ;;
      *:core | *:families/*) ;;
      *) report "${found}" 'error: a product line includes another line'; failed=1 ;;
    esac
  done < <(find_includes 'rules/pipelines/' rules/pipelines)
  return ${failed}
}

# The folders whose hint codes are checked, and the one file that names the codes.
hint_layers=(frame rules products plugin)
hint_header=frame/HintCodes.h
# The functions that raise a hint code or lay a hint marker, with the rules' own wrappers around them.
hint_functions=(RedBoxAddEntry Hinweismarker HinweismarkerUeber Hinweis Marker)

# Reads the files named after the list of hint functions and prints every hint code written outside the header:
# a string literal in a call of a hint function or into the hint-code feature, or a hint constant of the file's own.
# Comments are blanked first (their line breaks kept), so that only code is read.
read -r -d '' hint_literal_scan <<'PERL' || true
my $functions = join "|", split / /, shift @ARGV;
my $failed = 0;
for my $file (@ARGV) {
  open my $in, "<", $file or die "$file: $!";
  my $text = do { local $/; <$in> };
  close $in;
  $text =~ s{//[^\n]*|/\*.*?\*/|("(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*')}{
    defined $1 ? $1 : ($& =~ s/[^\n]/ /gr) }gse;
  my $report = sub {
    my ($at, $what) = @_;
    my $n = 1 + (substr($text, 0, $at) =~ tr/\n//);
    my $shown = (split /\n/, $text, $n + 1)[$n - 1];
    $shown =~ s/^\s+//;
    print "$file:$n: error: $what: $shown\n";
    $failed = 1;
  };
  while ($text =~ /\b($functions)\s*\(/g) {
    my ($name, $at, $depth) = ($1, pos $text, 1);
    while ($depth > 0 && $at < length $text) {
      my $c = substr $text, $at, 1;
      if ($c eq "'") {
        $at += length($1) if substr($text, $at) =~ /^('(?:[^'\\\n]|\\.)*')/;
        next;
      }
      if ($c eq '"') {
        $report->($at, "hint code written as a literal in a call of $name (name it in frame/HintCodes.h)");
        last;
      }
      $depth++ if $c eq "(";
      $depth-- if $c eq ")";
      $at++;
    }
  }
  while ($text =~ /\bF_SS\s*\(\s*FN_ZELVARO_REDBOXCODE_L\s*,\s*"/g) {
    $report->($-[0], "hint code written as a literal into FN_ZELVARO_REDBOXCODE_L (name it in frame/HintCodes.h)");
  }
  while ($text =~ /\b(\w*Hinweis\w*)\s*(?:\[\s*\])?\s*(?:=|\{)\s*"\d+"/g) {
    $report->($-[0], "hint constant $1 of its own (name the code in frame/HintCodes.h)");
  }
}
exit $failed;
PERL

check_hint_codes() {
  local failed=0 name list
  find "${hint_layers[@]}" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' -o -name '*.def' \) \
    ! -path "${hint_header}" -print0 | sort -z |
    xargs -0 perl -e "${hint_literal_scan}" "${hint_functions[*]}" || failed=1
  # Every constant of the header stands in its list.
  list=$(sed -n '/kAlle\[\] = {/,/};/p' "${hint_header}")
  while IFS= read -r name; do
    [[ -n ${name} ]] || continue
    if ! grep -qw -- "${name}" <<<"${list}"; then
      echo "${hint_header}: error: ${name} is missing from zelvaro_hint::kAlle"
      failed=1
    fi
  done < <(sed -nE 's/^inline constexpr const char (k[A-Za-z0-9_]+)\[\] = ".*/\1/p' "${hint_header}")
  return ${failed}
}

if [[ $# -ne 2 ]]; then
  echo "usage: $0 <source dir> relative_includes|rules_themes|pipeline_lines|hint_codes|theme_order|init_includes" >&2
  exit 2
fi
cd "$1"
case $2 in
  relative_includes) check_relative_includes ;;
  rules_themes) check_rules_themes ;;
  pipeline_lines) check_pipeline_lines ;;
  hint_codes) check_hint_codes ;;
  theme_order) check_theme_order ;;
  init_includes) check_init_includes ;;
  *) echo "$0: unknown check '$2'" >&2; exit 2 ;;
esac
