#pragma once
// The serialisation context of a net base: it names the net base ("NetBase") and its base of
// tables ("BaseXi"), and answers a stored block's name with the block itself, before anything
// registered under the same name, so that objects being read find what they refer to.

#include "foundation/serialisation/ContexteSerialisation.h"

class TNetBase;

class TContexteSerialisationNetBase : public TContexteSerialisation {
    TLX_CLASS(TContexteSerialisationNetBase, TContexteSerialisation)
public:
    static constexpr const char16_t* SNomBaseXi = u"BaseXi";

    // The net base is not owned.
    explicit TContexteSerialisationNetBase(TNetBase* ANetBase);

    TObject* GetObjet(const String& ANom) override;
    TNetBase* NetBase() const { return FNetBase; }

private:
    TNetBase* FNetBase;
};
