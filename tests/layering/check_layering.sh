#!/usr/bin/env bash
# Include rules of the layers that the include roots of the build cannot enforce on their own.
#
#   check_layering.sh <source dir> relative_includes
#       No include in a layer folder names a path with "..": a layer reaches other folders only through its
#       include root, which holds exactly the layers it may use, while a relative path would reach any folder.
#   check_layering.sh <source dir> rules_themes
#       No file in a theme folder of rules/ (anything but rules/pipelines/) includes rules/pipelines/: the
#       product lines build on the themes, never the other way round.
#   check_layering.sh <source dir> theme_order
#       The themes of rules/ are ordered, lowest first: placement, media, panels, plinth, commerce. A theme file
#       includes headers of the rule kit (rules/kit/) and of the themes below its own only, never of a theme above
#       it, so that no two themes depend on each other.
#
# Every offending line is printed as <file>:<line>: <what>, and the check fails if there is one.
set -euo pipefail

# The layer folders whose includes are checked.
layers=(frame rules products plugin standin)

# Theme files allowed to include rules/pipelines/ for the time being (reported, not refused); a listed file that
# no longer includes it fails the check, so that the list only shrinks. Empty: every theme file is refused.
pipeline_includes_allowed=()

# The themes of rules/ from the lowest to the highest.
theme_order=(placement media panels plinth commerce)

# Theme includes that break the order for the time being (reported, not refused), as "<file> <included header>";
# a listed include that is gone fails the check, so that the list only shrinks.
theme_includes_allowed=(
  "rules/panels/Raumteilerwahl.cpp rules/plinth/SockelProtokoll.h"
)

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

if [[ $# -ne 2 ]]; then
  echo "usage: $0 <source dir> relative_includes|rules_themes|theme_order" >&2
  exit 2
fi
cd "$1"
case $2 in
  relative_includes) check_relative_includes ;;
  rules_themes) check_rules_themes ;;
  theme_order) check_theme_order ;;
  *) echo "$0: unknown check '$2'" >&2; exit 2 ;;
esac
