#pragma once
// The grid settings a new base is created with, as the serialisable object that the
// administration and the test client hand to a base creation: one TypeParametresGrilleNouvelleBase,
// written as one block of 32 bytes (little-endian):
//
//   0-6 JoursOuvres (one byte per day), 7 zero | 8 PremierJourSemaine | 12 PlacesParSequence |
//   16 SequencesParJour | 20-23 zero | 24 DureeSequence (a double, days)

#include "data/settings/ParametresBrv.h"
#include "foundation/serialisation/ObjetSerialisable.h"

class TNetBase;

struct IParametrageCreationBase : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{6727DA6F-A2EB-4130-A881-A218A32A9BA5}");
    // Every settings block of the new base back to its defaults, with these grid settings.
    virtual void AppliquerParametres(TNetBase* ABase) = 0;
};

class TParametrageCreationBaseTlx : public TObjetSerialisable, public virtual IParametrageCreationBase {
    TLX_CLASS(TParametrageCreationBaseTlx, TObjetSerialisable)
    TLX_INTERFACES(IParametrageCreationBase)
public:
    static constexpr int32_t TailleSerialisee = 32;

    // The distribution country's grid.
    explicit TParametrageCreationBaseTlx(bool AvecComptageReferences = true);

    void AppliquerParametres(TNetBase* ABase) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Raises EReadError when fewer than 32 bytes come.
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TypeParametresGrilleNouvelleBase Parametres;
};
