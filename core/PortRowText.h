#pragma once
// The words of the port list, from the language store: one line per port for the port dialog
// and `rt5064n-clone ports`, what stands in its way, and the warnings about services that take
// serial cables.
#include <string>

#include "platform/ComPortList.h"

class cmcGTex;

// "33: Acme Serial Cable (/dev/ttyUSB0) [usb-Acme-if00-port0]"; the number leads, so that the
// line reads back as its port.
std::string PortRowText(const PortRow& row);
// Line `problem` of "GI_AppInd_Opt_ComSel_Problem" with the group or the holding process
// filled in ("ready" for a usable port).
std::string PortProblemText(const PortDiagnosis& diagnosis, cmcGTex& lang);
// Line `grabber` of "GI_AppInd_Opt_ComSel_Grabber": the service and its fix.
std::string SerialGrabberText(int grabber, cmcGTex& lang);
