#include "tables/references/TableBrv_Ville.h"

#include "foundation/text/Comparaisons.h"
#include "tables/pattern/RechercheTolerante.h"
#include "tables/references/TableBrv_Departement.h"

TLX_CLASS_IMPL(TXiVille_Base)
TLX_CLASS_IMPL(TXiVille)

TXiVille_Base::TXiVille_Base(TXiDepartement* ADepartements) : FDepartements(ADepartements) {
    IndexLibelleDepartement = DeclarerIndex(true, {u"Libelle", u"NumeroDepartement"});
    IndexDepartement = DeclarerIndex(false, {u"NumeroDepartement"});
}

void TXiVille_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement(u"NumeroDepartement", FDepartements, true);
}

uint32_t TXiVille::ChercherParLibelleEtDepartement(const String& ALibelle, uint32_t ANumeroDepartement) {
    TypeVille cle{};
    cle.Libelle = ALibelle;
    cle.NumeroDepartement = ANumeroDepartement;
    return IndexLibelleDepartement->Chercher(cle);
}

uint32_t TXiVille::ChercherParLibelleEtDepartementToutesApostrophes(const String& ALibelle,
                                                                   uint32_t ANumeroDepartement) {
    for (const String& libelle : FormesApostrophes(ALibelle))
        if (const uint32_t numero = ChercherParLibelleEtDepartement(libelle, ANumeroDepartement)) return numero;
    return 0;
}

uint32_t TXiVille::ChercherParLibelle(const String& ALibelle, bool ASansDepartementSeulement) {
    // One walk per spelling of the name: "L'Haÿ-les-Roses" and "L’Haÿ-les-Roses" lie apart.
    std::vector<TypeVille> cles;
    for (String& cle : ClesRechercheTolerante(ALibelle)) {
        cles.emplace_back();
        cles.back().Libelle = std::move(cle);
    }
    std::vector<const void*> pointeurs;
    for (const TypeVille& cle : cles) pointeurs.push_back(&cle);
    auto libelle = [](const void* R) -> const String& { return static_cast<const TypeVille*>(R)->Libelle; };
    const uint32_t numero = ChercherPremierTolerant(IndexLibelleDepartement, pointeurs, libelle, ALibelle, true);
    if (numero != 0 && ASansDepartementSeulement && GetArticleExistant(numero)->Contenu().NumeroDepartement != 0)
        return 0;
    return numero;
}

std::vector<uint32_t> TXiVille::NumerosParDepartement(uint32_t ANumeroDepartement) {
    TypeVille cle{};
    cle.NumeroDepartement = ANumeroDepartement;
    return IndexDepartement->NumerosCorrespondants(cle);
}

String TXiVille::LibelleDeVille(uint32_t ANumero) const {
    TArticle<TypeVille>* article;
    return TryGetArticle(ANumero, article) ? article->Contenu().Libelle : String();
}

String TXiVille::CodeDepartementDeVille(uint32_t ANumero) const {
    TArticle<TypeVille>* article;
    if (!TryGetArticle(ANumero, article) || !Departements()) return String();
    return Departements()->CodeDeDepartement(article->Contenu().NumeroDepartement);
}
