"""The list of models, which the scripts in art/models/ add to."""

from .model import Model

MODELS = {}


def model(path, **options):
    """Registers a function as the maker of assets/models/<path>.glb. Stack several, with options, for variants."""

    def register(function):
        if path in MODELS:
            raise ValueError(f"two scripts make the model {path}")
        MODELS[path] = (function, options)
        return function

    return register


def build(path):
    function, options = MODELS[path]
    result = Model(path.rpartition("/")[2])
    function(result, **options)
    return result
