# Tests of actions, particles and widgets.
tamsel_add_test(engine_motion_test
    SOURCES ActionTest.cpp ParticleSystemTest.cpp ButtonTest.cpp ScrollViewTest.cpp WebViewTest.cpp EditBoxTest.cpp AnimateTest.cpp MotionRenderTest.cpp
    LIBS engine PkgConfig::SCENE_SDL2
    ENV SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy)
