#include "server/donnees/ParametrageCreationBase.h"

#include "data/persistence/NetBase.h"
#include "foundation/serialisation/Formatter.h"
#include "queries/schema/BaseXiBrv.h"

#include <cstring>

TLX_CLASS_IMPL(TParametrageCreationBaseTlx)

namespace {

struct TDeclarationParametrageCreationBase {
    TDeclarationParametrageCreationBase() { TParametrageCreationBaseTlx::ClassInfo.DeclarerMetaInfoClasse(); }
} g_declarationParametrageCreationBase;

template <class T>
void Poser(uint8_t* AOctets, size_t APosition, T AValeur) {
    std::memcpy(AOctets + APosition, &AValeur, sizeof AValeur);
}

template <class T>
T Prendre(const uint8_t* AOctets, size_t APosition) {
    T valeur;
    std::memcpy(&valeur, AOctets + APosition, sizeof valeur);
    return valeur;
}

} // namespace

TParametrageCreationBaseTlx::TParametrageCreationBaseTlx(bool AvecComptageReferences)
    : TObjetSerialisable(AvecComptageReferences) {
    Parametres.InitSelonPays();
}

void TParametrageCreationBaseTlx::AppliquerParametres(TNetBase* ABase) {
    if (auto* base = ABase ? dynamic_cast<TBaseXiBrv*>(ABase->BaseXi()) : nullptr)
        base->ReinitialiserParametres(Parametres);
}

void TParametrageCreationBaseTlx::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    uint8_t octets[TailleSerialisee] = {};
    for (size_t j = 0; j < Parametres.JoursOuvres.size(); ++j) octets[j] = Parametres.JoursOuvres[j] ? 1 : 0;
    Poser(octets, 8, Parametres.PremierJourSemaine);
    Poser(octets, 12, Parametres.PlacesParSequence);
    Poser(octets, 16, Parametres.SequencesParJour);
    Poser(octets, 24, double(Parametres.DureeSequence));
    AFormateur->WriteBuffer(octets, TailleSerialisee);
}

void TParametrageCreationBaseTlx::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    uint8_t octets[TailleSerialisee] = {};
    if (AFormateur->ReadBuffer(octets, TailleSerialisee) < 0) throw EReadError(rtl_messages::SReadError);
    for (size_t j = 0; j < Parametres.JoursOuvres.size(); ++j) Parametres.JoursOuvres[j] = octets[j] != 0;
    Parametres.PremierJourSemaine = Prendre<uint32_t>(octets, 8);
    Parametres.PlacesParSequence = Prendre<uint32_t>(octets, 12);
    Parametres.SequencesParJour = Prendre<uint32_t>(octets, 16);
    Parametres.DureeSequence = TypeDuree(Prendre<double>(octets, 24));
}
