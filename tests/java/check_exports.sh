#!/bin/bash
# check_exports.sh LIBRARY JAVA_FOLDER: the library exports the load hook and the declared natives, and nothing else.
set -euo pipefail

declared=$(grep -rE '\bnative \w+ \w+\(' "$2" | sed -E 's|.*/(\w+)\.java:.* (\w+)\(.*|Java_org_kivo_\1_\2|')
diff <(printf 'JNI_OnLoad\n%s\n' "$declared" | sort) <(nm -D --defined-only --format=just-symbols "$1" | sort)

if readelf -d "$1" | grep -E 'NEEDED.*lib(av|sw)'; then
    echo "movies are the host's business: the library must not need FFmpeg"
    exit 1
fi
