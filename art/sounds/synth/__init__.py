"""The synthesis kit. A sound is an array of samples, with a second axis if it is stereo.

Every source peaks at 1, so a recipe balances its layers with plain factors.
"""
