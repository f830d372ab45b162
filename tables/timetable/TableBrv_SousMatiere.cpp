#include "tables/timetable/TableBrv_SousMatiere.h"

#include "tables/pattern/RechercheTolerante.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TXiSousMatiere_Base)
TLX_CLASS_IMPL(TXiSousMatiere)

TXiSousMatiere_Base::TXiSousMatiere_Base(TXiMatiere* AMatieres) : FMatieres(AMatieres) {
    IndexMereLibelle = DeclarerIndex(true, {u"NumeroMatiereMere", u"Libelle"});
    IndexLibelle = DeclarerIndex(false, {u"Libelle"});
}

void TXiSousMatiere_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FMatieres) DeclarerReferencement(u"NumeroMatiereMere", FMatieres, false);
}

uint32_t TXiSousMatiere_Base::ChercherParLibelle(uint32_t AMatiereMere, const String& ALibelle) {
    TypeSousMatiere cle{};
    cle.NumeroMatiereMere = AMatiereMere;
    cle.Libelle = ALibelle;
    return IndexMereLibelle->Chercher(cle);
}

uint32_t TXiSousMatiere_Base::ChercherParLibelleSansCasseNiAccents(uint32_t AMatiereMere, const String& ALibelle,
                                                                   bool AApproche) {
    if (!AApproche) return ChercherParLibelle(AMatiereMere, ALibelle);
    TypeSousMatiere cle{};
    cle.NumeroMatiereMere = AMatiereMere;
    cle.Libelle = CleRechercheTolerante(ALibelle); // without accents, as the subject groups' search
    auto parcours = IndexMereLibelle->ParcoursDepuisCle(cle, 2);
    if (!parcours.Suivant()) return 0;
    const TypeSousMatiere& trouvee = parcours.Article();
    return trouvee.NumeroMatiereMere == AMatiereMere && NomsEquivalents(trouvee.Libelle, ALibelle) ? parcours.Numero()
                                                                                                     : 0;
}

std::vector<uint32_t> TXiSousMatiere_Base::NumerosSousMatieresDeLaMatiere(uint32_t AMatiereMere) {
    TypeSousMatiere cle{};
    cle.NumeroMatiereMere = AMatiereMere;
    return IndexMereLibelle->NumerosCorrespondants(cle, 1);
}

uint32_t TXiSousMatiere_Base::GetNumeroMatiereMere(uint32_t ASousMatiere) const {
    TArticle<TypeSousMatiere>* article;
    return TryGetArticle(ASousMatiere, article) ? article->Contenu().NumeroMatiereMere : 0;
}

String TXiSousMatiere_Base::GetLibelle(uint32_t ASousMatiere) const {
    TArticle<TypeSousMatiere>* article;
    return TryGetArticle(ASousMatiere, article) ? article->Contenu().Libelle : String();
}
