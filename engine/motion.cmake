# The motion half of the engine library: actions, particles and widgets.
target_sources(engine PRIVATE
    src/actions/Action.cpp
    src/actions/ActionManager.cpp
    src/actions/IntervalActions.cpp
    src/actions/CompositeActions.cpp
    src/actions/InstantActions.cpp
)
