/*
 * Shows a panel by activating its game object, nothing more.
 */
#include "core/PanelBase.h"

#include "engine/GameObject.h"

void PanelBase::Init() { gameObject().SetActive(true); }
