#include "foundation/product/GestionAssertions.h"

#include "foundation/objects/JournauxEvenements.h"
#include "foundation/product/DialogueAssertion.h"
#include "foundation/product/OptionsLibrairies.h"
#include "foundation/rtl/Assert.h"
#include "platform/Debogueur.h"

#include <unordered_set>

namespace {

struct TEtatGestionAssertions {
    bool Installe = false;
    TAssertErrorProc Precedent = nullptr;
    // Addresses of the assertions that the user chose to ignore from now on.
    std::unordered_set<const void*> Desactivees;
};

TEtatGestionAssertions& Etat() {
    static TEtatGestionAssertions etat;
    return etat;
}

String NomSansDossier(const String& AFileName) {
    size_t p = AFileName.find_last_of(u"/\\");
    return p == String::npos ? AFileName : AFileName.substr(p + 1);
}

void ArreterSiDebogueur() {
    if (platform::DebogueurPresent()) platform::PointArretDebogueur();
}

void Dialoguer(const String& AMessage, const String& AFileName, int32_t ALineNumber, const void* AErrorAddr) {
    auto& desactivees = Etat().Desactivees;
    if (desactivees.contains(AErrorAddr)) return;

    const String ligne = IntToStr(ALineNumber);
    if (platform::DebogueurPresent())
        platform::EcrireVersDebogueur(
            ToUtf8(u"Assertion non valide " + AFileName + u"(" + ligne + u") :" + AMessage));

    const String lieu = NomSansDossier(AFileName) + u" (ligne " + ligne + u")";
    String texte, titre;
    if (Trim(AMessage).empty()) {
        texte = u"(Aucun message)";
        titre = u"Assertion non valide : " + lieu;
    } else {
        texte = AMessage;
        titre = AMessage == rtl_messages::SAssertionFailed ? AMessage : u"Assertion non valide : " + AMessage;
    }
    texte += u"\r\n\r\n" + lieu;
    const String confirmation = u"Etes vous certains de vouloir désactiver cette assertion ?\r\n\r\n" +
                                AFileName + u"\r\nLigne : " + ligne;

    const int32_t issue = AfficherEchecAssertion(titre, texte, confirmation);
    // What was decided stays in the journal, beside the failure itself.
    JournaliserEvenement(u"Application", priorites_journal::Anomalie, titre,
                         texte + u"\r\n" +
                             (issue == cEchecAssertionIgnorer   ? u"Assertion ignorée désormais"
                              : issue == cEchecAssertionArreter ? u"Arrêt dans le débogueur"
                                                                : u"Exécution continuée"));
    switch (issue) {
    case cEchecAssertionIgnorer:
        desactivees.insert(AErrorAddr);
        break;
    case cEchecAssertionArreter:
        ArreterSiDebogueur();
        break;
    default:
        break;
    }
}

void GestionAssertion(const String& AMessage, const String& AFileName, int32_t ALineNumber,
                      const void* AErrorAddr) {
    switch (OptionsLibrairies.assertions.asm_int_3) {
    case cAssertStd: {
        TAssertErrorProc precedent = Etat().Precedent ? Etat().Precedent : &AssertErrorHandler;
        precedent(AMessage, AFileName, ALineNumber, AErrorAddr);
        break;
    }
    case cAssertDialogue:
        Dialoguer(AMessage, AFileName, ALineNumber, AErrorAddr);
        break;
    default:
        ArreterSiDebogueur();
        break;
    }
}

} // namespace

void InstallerGestionAssertions() {
    auto& etat = Etat();
    etat.Desactivees.clear();
    if (etat.Installe) return;
    etat.Precedent = AssertErrorProc;
    AssertErrorProc = &GestionAssertion;
    etat.Installe = true;
}

void RetirerGestionAssertions() {
    auto& etat = Etat();
    etat.Desactivees.clear();
    if (AssertErrorProc != &GestionAssertion) return;
    AssertErrorProc = etat.Precedent;
    etat.Precedent = nullptr;
    etat.Installe = false;
}
