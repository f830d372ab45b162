#include "foundation/serialisation/Erreur.h"

TLX_CLASS_IMPL(TErreur_)
TLX_CLASS_IMPL(TErreur)
TLX_CLASS_IMPL(TErreurAnnulation)
TLX_CLASS_IMPL(TErreurStatut)

namespace {
// The unit's initialisation: these classes can be read from the start, before this process
// has written any of them.
struct TInitialisationErreur {
    TInitialisationErreur() {
        TErreur::ClassInfo.DeclarerMetaInfoClasse();
        TErreurAnnulation::ClassInfo.DeclarerMetaInfoClasse();
        TErreurStatut::ClassInfo.DeclarerMetaInfoClasse();
    }
} g_initialisationErreur;
} // namespace

void TErreur_::AjouterA(ComPtr<IResultat>& AResultat, const String& ATexte) {
    if (!AResultat) AResultat = ComPtr<IResultat>(new TErreur(ATexte));
    AResultat->AjouterResultat(this);
}

void TErreur::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TErreur_::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(FMessage);
}

void TErreur::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TErreur_::Deserialiser(AFormateur, AFormat);
    String message;
    AFormateur->ReadString(message);
    FMessage = std::move(message);
}

void TErreurStatut::DepuisSystemeBaseDeDonnees(IInterface* AObjet, uint8_t AStatut,
                                               ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (AObjet)
        AErreur = ComPtr<IErreurStatut>(
            new TErreurStatut(resultat_messages::RS_DepuisSystemeBaseDeDonnees, AStatut));
}
