# Shared by the screenshot tools (sourced, with the tool's BUILD_DIR argument): the game to run,
# the folder the PNGs go to, and one headless run of a script in a throw-away data folder.
build=${1:-build/release}
game="$build/app/nightgrill"
[ -x "$game" ] || { echo "build nightgrill first: cmake --build $build --target nightgrill"; exit 1; }
out="$build/screenshots"
mkdir -p "$out"

data=""
trap '[ -z "$data" ] || rm -rf "$data"' EXIT

# run_script SIZE ARGS...: runs $data/script.txt at SIZE with ARGS, then removes $data. A failed
# step stops the tool: it leaves a picture that does not show what its name says.
run_script() {
    local size=$1
    shift
    "$game" --headless --data-dir "$data" --size "$size" "$@" \
        --script "$data/script.txt" > "$data/answers.jsonl" 2> "$data/log.txt" || {
        echo "the run at $size failed:"; cat "$data/answers.jsonl"; exit 1; }
    if grep -q '"ok":false' "$data/answers.jsonl"; then
        echo "some steps failed at $size:"; grep '"ok":false' "$data/answers.jsonl"; exit 1
    fi
    rm -rf "$data"
    data=""
}
