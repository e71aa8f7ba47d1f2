"""The modelling kit. A model script starts with `from kit import *`."""

from math import cos, pi, radians, sin

from mathutils import Vector

from .build import model
from .palette import *
from .shapes import *
