# Makes the README's table of figures from what the benchmarks of Ekad and of its peer wrote, as JSON, in several runs:
#   awk -v processor=NAME -f bench/table.awk ekad-1.json peer-1.json ekad-2.json peer-2.json ...
# The files whose names begin with "peer" are the peer's. Each figure is the median of the runs. A line above the
# table names the processor, since the ratios hold only for it, and the load that the machine had as each run began.

function keep(key, figure) { values[key, ++counts[key]] = figure }

function median(key,    n, i, j, swap, sorted) {
  n = counts[key]
  if (!n) return ""
  for (i = 1; i <= n; ++i) sorted[i] = values[key, i]
  for (i = 2; i <= n; ++i)
    for (j = i; j > 1 && sorted[j - 1] > sorted[j]; --j) {
      swap = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = swap
    }
  return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
}

# The number after a JSON key, or the first of its list.
function number(    text) {
  text = $2
  sub(/^\[/, "", text)
  sub(/[],].*/, "", text)
  return text + 0
}

# 4613 as 4,613.
function grouped(figure,    text) {
  text = sprintf("%.0f", figure)
  while (text ~ /[0-9][0-9][0-9][0-9]/) sub(/[0-9][0-9][0-9](,|$)/, ",&", text)
  return text
}

# 1 as "1 run", 5 as "5 runs".
function counted(n) { return n (n == 1 ? " run" : " runs") }

function missing(program, label, size) {
  print "table: no figure of " program " for " label " at " size " elements" >"/dev/stderr"
  failed = 1
}

# One row: the figure of Ekad and of the peer at SIZE elements, and Ekad's at ten times as many against it.
function row(label, name, size, what, unit,    ekad, peer, larger) {
  ekad = median("ekad" SUBSEP name SUBSEP size SUBSEP what)
  peer = median("peer" SUBSEP name SUBSEP size SUBSEP what)
  larger = median("ekad" SUBSEP name SUBSEP size * 10 SUBSEP what)
  if (ekad == "") missing("Ekad", label, size)
  if (larger == "") missing("Ekad", label, size * 10)
  if (peer == "" && name ~ /^(Create|Edit|Iterate|Save|Load)$/) missing("the peer", label, size)
  printf "| %s | %s | %s %s | %s | %s | %.2f x |\n", label, grouped(size), grouped(ekad), unit,
    peer == "" ? "" : grouped(peer) " " unit, peer == "" ? "" : sprintf("%.2f", ekad / peer), ekad ? larger / ekad : 0
}

FNR == 1 {
  program = FILENAME ~ /(^|\/)peer[^\/]*$/ ? "peer" : "ekad"
  ++runs[program]
}
/^ *"num_cpus":/ { cpus = number() }
/^ *"mhz_per_cpu":/ { mhz = number() }
/^ *"load_avg":/ {
  load = number()
  if (lightest == "" || load < lightest) lightest = load
  if (heaviest == "" || load > heaviest) heaviest = load
}
/^ *"name":/ {
  split($0, quoted, "\"")
  split(quoted[4], parts, "/")
  benchmark = parts[1]
  size = parts[2]
}
/^ *"items_per_second":/ { keep(program SUBSEP benchmark SUBSEP size SUBSEP "time", 1e9 / number()) }
/^ *"(Memory|File)":/ {
  counter = $1
  gsub(/[":]/, "", counter)
  keep(program SUBSEP benchmark SUBSEP size SUBSEP counter, number())
}

END {
  if (processor == "") processor = "an unnamed processor"
  printf "Medians of %s of Ekad and %s of the peer on %s, %d CPUs at %s MHz, with a one-minute load average " \
    "of %.1f to %.1f as each run began:\n\n", counted(runs["ekad"]), counted(runs["peer"]), processor, cpus,
    grouped(mhz), lightest, heaviest
  print "| benchmark | elements | Ekad | peer | ratio | at 10 x the elements |"
  print "|---|---:|---:|---:|---:|---:|"
  split("Create Edit Iterate Save Load", large, " ")
  for (i = 1; i <= 5; ++i) row("`" large[i] "`", large[i], 10000, "time", "ns")
  row("`Memory` of `Create`", "Create", 10000, "Memory", "B")
  row("`File` of `Save`", "Save", 10000, "File", "B")
  split("Associate FreeNumber NextAxisNumber DrawSymbols", small, " ")
  for (i = 1; i <= 4; ++i) row("`" small[i] "`", small[i], 100, "time", "ns")
  exit failed
}
