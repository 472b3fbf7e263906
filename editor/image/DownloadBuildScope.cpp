#include "editor/image/DownloadBuildScope.h"

#include "outside/function/FunctionLibrary.h"

DownloadBuildScope::DownloadBuildScope(bool runData, BuildState& state, CImageManager& images) : m_state(state)
{
    m_state.bDownloadBuild = true;
    m_state.bRunDataBuild = runData;
    m_state.bChineseLanguage = false;
    images.Clear();
}

DownloadBuildScope::~DownloadBuildScope()
{
    m_state.bDownloadBuild = false;
}

std::string DownloadLanguageFolder()
{
    const function_api::FunctionLibrary library;
    return library.GetVeltLanguage().value_or(std::string());
}
