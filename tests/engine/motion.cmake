# Tests of actions, particles and widgets.
tamsel_add_test(engine_motion_test LABEL unit
    SOURCES ActionTest.cpp ParticleSystemTest.cpp ButtonTest.cpp ScrollViewTest.cpp EditBoxTest.cpp AnimateTest.cpp MotionRenderTest.cpp
    LIBS engine PkgConfig::SCENE_SDL2
    ENV SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy)
