# The types of the tunex module. Each function takes the record and the
# command's options as keywords (their long names, "_" for "-"; None is an
# option not given) and returns what the command's --json writes. A test
# holds each function's keywords and their types to the option table.
from os import PathLike
from typing import Any, Iterable, Iterator, Literal, Mapping, Sequence, TypedDict

import numpy as np

PARAM_NAMES: tuple[str, ...]

class CalculationError(RuntimeError): ...
class TunexWarning(UserWarning): ...

class Record:
    Er: float
    h: float
    t: float
    w: float
    l: float
    fo: float
    sLambda: float
    Zo: float
    C1: float
    C2: float
    C3: float
    Ct: float
    Cv1: float
    Cv2: float
    Cv3: float
    Cs: float
    L1: float
    L2: float
    L3: float
    Lt: float
    Lv: float
    Ls: float
    def __init__(self, values: Sequence[float] | None = ..., **named: float) -> None: ...
    def items(self) -> Iterator[tuple[str, float]]: ...
    def values(self) -> list[float]: ...
    def replace(self, **named: float) -> Record: ...
    def line(self) -> bytes: ...
    def write(self, path: str | PathLike[str]) -> None: ...

def read(path: str | PathLike[str]) -> Record: ...
def example(name: str) -> Record: ...
def examples() -> list[dict[str, Any]]: ...

_Number = float | int
_Path = str | PathLike[str]
# FROM:TO, and three numbers such as V1,V2,V3.
_Pair = tuple[_Number, _Number]
_Triple = tuple[_Number, _Number, _Number]
_LineLoss = Sequence[_Number] | Literal["microstrip"]
_Names = str | Sequence[str]
# --tol as {name: percent}; a list of them gives --tol again.
_Tolerances = Mapping[str, _Number] | list[Mapping[str, _Number]]
# --tc as {name: ppm per kelvin}.
_Coefficients = Mapping[str, _Number]

class _Touchstone(TypedDict):
    text: str
    freq_MHz: np.ndarray
    s11: np.ndarray

def report(record: Record, /, *,
    varactor: _Path | None = ...,
    tuning: _Triple | None = ...,
) -> dict[str, Any]: ...
def sweep(record: Record, /, *,
    varactor: _Path | None = ...,
    tuning: _Triple | None = ...,
    points: int | None = ...,
    cv: _Pair | None = ...,
    volts: _Triple | None = ...,
    vsweep: _Pair | None = ...,
    plot: _Path | None = ...,
    ql: _Number | None = ...,
    qc: _Number | None = ...,
    rs: _Number | None = ...,
    line_loss: _LineLoss | None = ...,
    leeson: Sequence[_Number] | None = ...,
    colpitts: Sequence[_Number] | None = ...,
    bias: _Number | None = ...,
    beta: _Number | None = ...,
    coupling: _Number | None = ...,
    temp: _Number | None = ...,
    tand: _Number | None = ...,
    rho: _Number | None = ...,
    rough: _Number | None = ...,
) -> dict[str, Any]: ...
def microstrip(record: Record, /, *,
    zo: _Number | None = ...,
    degrees: _Number | None = ...,
    slambda: _Number | None = ...,
    model: Literal["hj", "classic"] | None = ...,
    substrate: str | None = ...,
    substrates: bool | None = ...,
    tand: _Number | None = ...,
    rho: _Number | None = ...,
    rough: _Number | None = ...,
    dispersion: Literal["kj", "hj", "none"] | None = ...,
    freqs: _Pair | None = ...,
    points: int | None = ...,
    plot: _Path | None = ...,
) -> dict[str, Any]: ...
def tank(record: Record, /, *,
    varactor: _Path | None = ...,
    tuning: _Triple | None = ...,
    ql: _Number | None = ...,
    qc: _Number | None = ...,
    rs: _Number | None = ...,
    line_loss: _LineLoss | None = ...,
    leeson: Sequence[_Number] | None = ...,
    volts: _Triple | None = ...,
    tand: _Number | None = ...,
    rho: _Number | None = ...,
    rough: _Number | None = ...,
    tc: _Coefficients | None = ...,
    temp: _Number | None = ...,
) -> dict[str, Any]: ...
def design(record: Record, /, *,
    varactor: _Path | None = ...,
    tuning: _Triple | None = ...,
    band: _Pair | None = ...,
    center: _Number | None = ...,
    vary: _Names | None = ...,
    snap: Literal["E12", "E24", "E96"] | None = ...,
    write: _Path | None = ...,
) -> dict[str, Any]: ...
def tolerance(record: Record, /, *,
    varactor: _Path | None = ...,
    tuning: _Triple | None = ...,
    tol: _Tolerances | None = ...,
    dist: Literal["uniform", "normal"] | None = ...,
    samples: int | None = ...,
    seed: int | None = ...,
    threads: int | None = ...,
    require: _Pair | None = ...,
    range: _Pair | None = ...,
    samples_csv: _Path | None = ...,
    plot: _Path | None = ...,
    tc: _Coefficients | None = ...,
    first_sample: int | None = ...,
) -> dict[str, Any]: ...
def merge_tolerance(parts: Iterable[Mapping[str, Any]], partial: bool = ...) -> dict[str, Any]: ...
def spice(record: Record, /, *,
    varactor: _Path | None = ...,
    tuning: _Triple | None = ...,
    ql: _Number | None = ...,
    qc: _Number | None = ...,
    rs: _Number | None = ...,
    line_loss: _LineLoss | None = ...,
    colpitts: Sequence[_Number] | None = ...,
    bias: _Number | None = ...,
    beta: _Number | None = ...,
    coupling: _Number | None = ...,
    temp: _Number | None = ...,
    setting: int | None = ...,
    cv: _Number | None = ...,
    volts: _Triple | None = ...,
    tand: _Number | None = ...,
    rho: _Number | None = ...,
    rough: _Number | None = ...,
) -> str: ...
def touchstone(record: Record, /, *,
    varactor: _Path | None = ...,
    tuning: _Triple | None = ...,
    ql: _Number | None = ...,
    qc: _Number | None = ...,
    rs: _Number | None = ...,
    line_loss: _LineLoss | None = ...,
    setting: int | None = ...,
    cv: _Number | None = ...,
    freqs: _Pair | None = ...,
    points: int | None = ...,
    ref: _Number | None = ...,
    tand: _Number | None = ...,
    rho: _Number | None = ...,
    rough: _Number | None = ...,
) -> _Touchstone: ...
def oscillator(record: Record, /, *,
    varactor: _Path | None = ...,
    tuning: _Triple | None = ...,
    ql: _Number | None = ...,
    qc: _Number | None = ...,
    rs: _Number | None = ...,
    line_loss: _LineLoss | None = ...,
    colpitts: Sequence[_Number] | None = ...,
    bias: _Number | None = ...,
    beta: _Number | None = ...,
    coupling: _Number | None = ...,
    temp: _Number | None = ...,
    noise: Sequence[_Number] | None = ...,
    tand: _Number | None = ...,
    rho: _Number | None = ...,
    rough: _Number | None = ...,
    tc: _Coefficients | None = ...,
) -> dict[str, Any]: ...
def temperature(record: Record, /, *,
    varactor: _Path | None = ...,
    tuning: _Triple | None = ...,
    tc: _Coefficients | None = ...,
    range: _Pair | None = ...,
    require: _Pair | None = ...,
) -> dict[str, Any]: ...
