#include "editor/image/DownloadBuildScope.h"

#include "editor/model/DownloadBuild.h"
#include "outside/function/FunctionLibrary.h"

DownloadBuildScope::DownloadBuildScope(bool runData, DownloadBuild& build) : m_build(build)
{
    m_build.flags.bDownloadBuild = true;
    m_build.flags.bRunDataBuild = runData;
    m_build.flags.bChineseLanguage = false;
    m_build.flags.printFlag = 0;
    m_build.images.Clear();
    m_build.fonts.Clear();
    m_build.displayBitmaps.Clear();
    m_build.functionNumbers.clear();
    m_build.failedCode.clear();
}

DownloadBuildScope::~DownloadBuildScope()
{
    m_build.flags.bDownloadBuild = false;
    m_build.images.Clear();
    m_build.fonts.Clear();
    m_build.displayBitmaps.Clear();
}

std::string DownloadLanguageFolder()
{
    const function_api::FunctionLibrary library;
    return library.GetVeltLanguage().value_or(std::string());
}
