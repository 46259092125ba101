#include "combat/RewardBase.h"

#include "engine/Log.h"

// Every kind overrides this; a template that forgot to is reported.
void RewardBase::Interaction() { engine::Log::Error("类型错误"); }
