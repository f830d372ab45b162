#include "tables/people/TableBrv_CopieUtilisateur.h"

TLX_CLASS_IMPL(TXiCopieGroupeUtilisateur)
TLX_CLASS_IMPL(TXiCopieUtilisateur_Base)
TLX_CLASS_IMPL(TXiCopieUtilisateur)

namespace {

// Among the numbers of equal names (in number order): the only one, the first unlinked one,
// else the first.
template <class T>
uint32_t ChoisirParmiHomonymes(TXiClientServeur<T>& ATable, const std::vector<uint32_t>& ANumeros) {
    if (ANumeros.empty()) return 0;
    for (uint32_t n : ANumeros)
        if (ATable.GetArticleExistant(n)->Contenu().NumeroOriginal == 0) return n;
    return ANumeros.front();
}

} // namespace

TXiCopieGroupeUtilisateur::TXiCopieGroupeUtilisateur() {
    IndexNom = DeclarerIndex(false, {u"Nom"});
    IndexNumeroOriginal = DeclarerIndexFiltre({u"NumeroOriginal"});
}

uint32_t TXiCopieGroupeUtilisateur::ChercherParNumeroOriginal(uint32_t ANumeroOriginal) {
    if (ANumeroOriginal == 0) return 0;
    TypeCopieGroupeUtilisateur cle{};
    cle.NumeroOriginal = ANumeroOriginal;
    return IndexNumeroOriginal->Chercher(cle);
}

uint32_t TXiCopieGroupeUtilisateur::ChercherParNom(const String& ANom) {
    TypeCopieGroupeUtilisateur cle{};
    cle.Nom = ANom;
    return ChoisirParmiHomonymes(*this, IndexNom->NumerosCorrespondants(cle));
}

TXiCopieUtilisateur_Base::TXiCopieUtilisateur_Base(TXiCopieGroupeUtilisateur* ACopiesGroupes)
    : FCopiesGroupes(ACopiesGroupes) {
    IndexNomPrenom = DeclarerIndex(false, {u"Nom", u"Prenom"});
    IndexNumeroOriginal = DeclarerIndexFiltre({u"NumeroOriginal"});
    IndexCopieGroupe = DeclarerIndex(false, {u"NumeroCopieGroupe"});
}

void TXiCopieUtilisateur_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement(u"NumeroCopieGroupe", FCopiesGroupes, true);
}

uint32_t TXiCopieUtilisateur::ChercherParNumeroOriginal(uint32_t ANumeroOriginal) {
    if (ANumeroOriginal == 0) return 0;
    TypeCopieUtilisateur cle{};
    cle.NumeroOriginal = ANumeroOriginal;
    return IndexNumeroOriginal->Chercher(cle);
}

uint32_t TXiCopieUtilisateur::ChercherParNomPrenom(const String& ANom, const String& APrenom) {
    TypeCopieUtilisateur cle{};
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    return ChoisirParmiHomonymes(*this, IndexNomPrenom->NumerosCorrespondants(cle));
}

std::vector<uint32_t> TXiCopieUtilisateur::NumerosParCopieGroupe(uint32_t ANumeroCopieGroupe) {
    TypeCopieUtilisateur cle{};
    cle.NumeroCopieGroupe = ANumeroCopieGroupe;
    return IndexCopieGroupe->NumerosCorrespondants(cle);
}
