#include "data/settings/ParametresBrv_CompteurIdentBaseDOrigine.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/Formatter.h"

#include <utility>
#include <vector>

TLX_CLASS_IMPL(TCompteurIdentBaseDOrigine)

namespace {

// The smallest entry: an empty name and its counter.
constexpr int64_t TailleMinimaleEntree = 4 + 4;

std::vector<std::pair<String, uint32_t>> Couples(TAssociationStringCardinal& AAssociation) {
    std::vector<std::pair<String, uint32_t>> couples;
    String cle;
    uint32_t valeur = 0;
    for (bool encore = AAssociation.PremierCouple(cle, valeur); encore; encore = AAssociation.CoupleSuivant(cle, valeur))
        couples.emplace_back(cle, valeur);
    return couples;
}

// Serialised objects of this class can be created by their class identity from the start.
struct TInitialisationParametresBrv_CompteurIdentBaseDOrigine {
    TInitialisationParametresBrv_CompteurIdentBaseDOrigine() { TCompteurIdentBaseDOrigine::ClassInfo.DeclarerMetaInfoClasse(); }
} g_initialisationParametresBrv_CompteurIdentBaseDOrigine;

} // namespace

TAssociationStringCardinal& TCompteurIdentBaseDOrigine::ViderCompteurs() {
    FCompteurs.Vider();
    return FCompteurs;
}

bool TCompteurIdentBaseDOrigine::MemesCompteurs(TCompteurIdentBaseDOrigine& AAutre) {
    return Couples(FCompteurs) == Couples(AAutre.FCompteurs);
}

void TCompteurIdentBaseDOrigine::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    const auto couples = Couples(FCompteurs);
    EcrireMarqueur(AFormateur);
    AFormateur->WriteInteger(int32_t(couples.size()));
    for (const auto& [nom, compteur] : couples) {
        AFormateur->WriteString(nom);
        AFormateur->WriteCardinal(compteur);
    }
}

void TCompteurIdentBaseDOrigine::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    FCompteurs.Vider();
    LireMarqueur(AFormateur);
    int32_t nombre = 0;
    AFormateur->ReadInteger(nombre);
    TStream* source = AFormateur->GetStream();
    if (nombre < 0 || (source && nombre * TailleMinimaleEntree > source->Size() - source->Position()))
        throw EReadError(rtl_messages::SReadError);
    for (int32_t i = 0; i < nombre; ++i) {
        String nom;
        uint32_t compteur = 0;
        AFormateur->ReadString(nom);
        AFormateur->ReadCardinal(compteur);
        FCompteurs.SetValeur(nom, compteur);
    }
}
