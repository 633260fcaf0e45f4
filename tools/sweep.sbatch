#!/bin/bash
# One experiment script under many seeds on a Slurm cluster: array task K
# runs "VORN --batch --seed K < INPUT" and writes OUTDIR/run-K.out.
#
#   sbatch --array=1-100 tools/sweep.sbatch INPUT OUTDIR [VORN]
#
# When every task has ended, merge the conclusions (or submit this as a job
# with --dependency=afterany:<array job id>):
#
#   tools/merge_runs.py --input INPUT OUTDIR/run-*.out > OUTDIR/summary.txt
#
# Paths are taken from the directory sbatch was called in. VORN defaults to
# the vorn on the PATH of the compute nodes.
#SBATCH --job-name=vorn-sweep
#SBATCH --array=1-100
#SBATCH --ntasks=1
#SBATCH --cpus-per-task=1
#SBATCH --mem=1G
#SBATCH --time=02:00:00
#SBATCH --output=vorn-sweep-%A_%a.log
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: sbatch [--array=1-N] $0 INPUT OUTDIR [VORN]" >&2
  exit 2
fi
input=$1 out=$2 vorn=${3:-vorn}
seed=${SLURM_ARRAY_TASK_ID:?submit with sbatch --array, which sets SLURM_ARRAY_TASK_ID}
mkdir -p "$out"
"$vorn" --batch --seed "$seed" <"$input" >"$out/run-$seed.out"
