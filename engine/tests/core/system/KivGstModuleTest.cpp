/*
 * Checks what the engine learns about its host: the GStreamer elements on offer, the release
 * number and the processor. The first test reads a real plug-in registry, so its answers depend on
 * what is installed. The second maps machine names to architectures, then writes the static cache
 * itself to show that it is read.
 */
#include "KivTestEngine.h"

#include "core/system/CpuArchitectureDetector.h"
#include "core/system/KivGstModule.h"
#include "core/system/OperatingSystemVersion.h"

#include <gtest/gtest.h>

using ZuririVEV::AppleUtility::CpuArchitectureDetector;
using ZuririVEV::AppleUtility::OperatingSystemVersion;

TEST(KivGstModuleTest, ListsWhatDebiansRegistryOffers)
{
    KivTestEngine::start();
    KivGstModule module;
    // glimagesink, alsasrc and pulsesrc come with the plug-in sets that setup installs.
    EXPECT_EQ(module.getVideoOutputModules().value(0, VIDEO_OUTPUT_VAAPI), VIDEO_OUTPUT_OPENGL);
    // The whole list is compared here, order included. The video lists are judged by their first
    // entry, and the fallback VIDEO_OUTPUT_VAAPI makes an empty output list fail.
    EXPECT_EQ(module.getAudioInputModules(), (QList<AUDIO_INPUT>{AUDIO_INPUT_ALSA, AUDIO_INPUT_PULSE}));
    EXPECT_EQ(module.getVideoDecoderModules().value(0), VIDEO_DECODER_SOFTWARE);
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("Module:scanAudioInputModules:")));
}

TEST(KivGstModuleTest, HostFacts)
{
    KivTestEngine::start();
    EXPECT_EQ(OperatingSystemVersion::mMajor, -1);

    EXPECT_EQ(CpuArchitectureDetector::architectureOfMachine("x86_64"), CpuArchitectureDetector::X86_64);
    EXPECT_EQ(CpuArchitectureDetector::architectureOfMachine("aarch64"), CpuArchitectureDetector::ARM64);
    EXPECT_EQ(CpuArchitectureDetector::architectureOfMachine("riscv64"), CpuArchitectureDetector::UNKNOWN);
    const int first = CpuArchitectureDetector::getCpuArchitecture();
    EXPECT_NE(first, CpuArchitectureDetector::UNKNOWN);
    // Overwrites the detected value, so on an x86_64 host the next check can match only if the
    // answer comes from this variable.
    CpuArchitectureDetector::g_CpuArchitecture = CpuArchitectureDetector::ARM64;
    EXPECT_EQ(CpuArchitectureDetector::getCpuArchitecture(), CpuArchitectureDetector::ARM64)
        << "answers from the cache";
}
