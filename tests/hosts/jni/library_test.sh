#!/usr/bin/env bash
# Checks what the JNI library exports, then runs it in a real virtual machine.
# Usage: library_test.sh JAVA JAR LIBRARY DRIVE CONTENT [SANITIZER_RUNTIME]
set -euo pipefail
java=$1 jar=$2 library=$3 drive=$4 content=$5 runtime=${6:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

package=Java_cn_larkspin_fenwic_vorn
wanted=(
    JNI_OnLoad
    "$package"_GameRenderer_{configure,initialise,frame,touch,backKey,pause,resume}
    "$package"_Tarv_{quitGame,enableShowPopAD,payBack{,Daoju,Gift,FuhuoYes,FuhuoNo}}
    "$package"_GetCoinActivity_addCoin{,Shop}
    "$package"_RankingActivity_callBack
)
diff <(printf '%s\n' "${wanted[@]}" | sort) \
    <(nm --dynamic --defined-only --format=just-symbols "$library" | sort)

sanitized=()
if [[ -n $runtime ]]; then
    # The virtual machine handles its own faults, and what it keeps to the end is no leak.
    sanitized=(env LD_PRELOAD="$runtime"
        ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0)
fi
SDL_AUDIODRIVER=dummy "${sanitized[@]}" "$java" -Xcheck:jni -Djava.library.path="$(dirname "$library")" -cp "$jar" \
    cn.larkspin.fenwic.vorn.LibraryTest "$content" "$scratch/save" 2>&1 | tee "$scratch/log"
if grep WARNING "$scratch/log"; then
    exit 1
fi

# Coins: 200 to start with, 1000 granted before the launch, 50 by the offer, 10 by the gift and
# 5000 in a pack. Diamonds: the same 50 and 10, and packs of 40 and 30.
diff <(printf '%s\n' 6260 130 7 true) \
    <(printf 'get %s\n' 'int jinbi' 'int baoshi' 'int btn_lan1.png' 'bool SUBMIT' |
        "$drive" --save "$scratch/save" 2>/dev/null | grep -oP '"value":\K\w+')
