# The types of the tunex module. Each function takes the record and the
# command's options as keywords (their long names, "_" for "-") and
# returns what the command's --json writes.
from os import PathLike
from typing import Any, Iterable, Iterator, Mapping, Sequence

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
_Pair = tuple[_Number, _Number]

def report(record: Record) -> dict[str, Any]: ...
def sweep(record: Record, *, points: int = ..., cv: _Pair = ..., volts: Sequence[_Number] = ...,
          plot: str = ..., ql: _Number = ..., qc: _Number = ..., rs: _Number = ...,
          line_loss: Sequence[_Number] | str = ..., leeson: Sequence[_Number] = ...,
          **options: Any) -> dict[str, Any]: ...
def microstrip(record: Record, **options: Any) -> dict[str, Any]: ...
def tank(record: Record, *, ql: _Number = ..., qc: _Number = ..., rs: _Number = ...,
         line_loss: Sequence[_Number] | str = ..., leeson: Sequence[_Number] = ...,
         **options: Any) -> dict[str, Any]: ...
def design(record: Record, *, band: _Pair = ..., center: _Number = ...,
           vary: str | Sequence[str] = ..., snap: str = ..., write: str = ...,
           **options: Any) -> dict[str, Any]: ...
def tolerance(record: Record, *, tol: Mapping[str, _Number] = ..., dist: str = ...,
              samples: int = ..., seed: int = ..., threads: int = ..., require: _Pair = ...,
              samples_csv: str = ..., plot: str = ..., first_sample: int | None = ...,
              range: _Pair = ..., tc: Mapping[str, _Number] = ...,
              **options: Any) -> dict[str, Any]: ...
def merge_tolerance(parts: Iterable[Mapping[str, Any]], partial: bool = ...) -> dict[str, Any]: ...
def spice(record: Record, **options: Any) -> str: ...
def touchstone(record: Record, **options: Any) -> dict[str, Any]: ...
def temperature(record: Record, *, tc: Mapping[str, _Number] = ..., range: _Pair = ...,
                require: _Pair = ..., varactor: str = ..., tuning: Sequence[_Number] = ...,
                **options: Any) -> dict[str, Any]: ...
def oscillator(record: Record, *, colpitts: _Pair = ..., bias: _Number = ..., beta: _Number = ...,
               coupling: _Number = ..., temp: _Number = ..., noise: _Pair = ...,
               ql: _Number = ..., qc: _Number = ..., rs: _Number = ...,
               line_loss: Sequence[_Number] | str = ..., varactor: str = ...,
               tuning: Sequence[_Number] = ..., **options: Any) -> dict[str, Any]: ...
