// The classic panel's version check and firmware update. Until the check
// compares the identity record with the panel template, both answer what
// the job gives them.
#include "editor/image/Down.h"

int CheckClassicVersion(CDown& down, uint32_t& memoryLimit, bool& firmwareNeeded, std::string& message)
{
    const ClassicCheckAnswer& answer = down.job.classicCheck;
    memoryLimit = answer.memoryLimit;
    firmwareNeeded = answer.firmwareNeeded;
    message = answer.message;
    return answer.code;
}

int ClassicFirmwareUpdate(CDown& down)
{
    return down.job.classicCheck.firmwareCode;
}
