#include "exchange/timetable/ChampExportFamillesTlx.h"

#include "engine/client/AppelsServices.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/references/TableBrv_SousFamille.h"

TLX_CLASS_IMPL(TChampExportFamillesTlx)

int32_t TChampExportFamillesTlx::InitialiserNombreFamille() {
    TXiFamille* familles = TableBaseCourante<TXiFamille>();
    return familles ? int32_t(familles->NombreFamillesDuGenre(FGenre)) : 0;
}

std::vector<String> TChampExportFamillesTlx::InitialiserSousChamps(TOptionsFormatImportExport* AFormat) {
    std::vector<String> noms;
    TXiFamille* familles = TableBaseCourante<TXiFamille>();
    if (!familles || !AFormat || AFormat->FOptionListe != tfelUneParColonne) return noms;
    for (uint32_t f : familles->FamillesDuGenre(FGenre)) {
        TypeFamille famille{};
        if (familles->TryLireArticle(f, famille) && !famille.Nom.empty()) noms.push_back(famille.Nom);
    }
    return noms;
}

std::vector<String> TChampExportFamillesTlx::GetValeurParRang(uint32_t ANumRessource, int32_t ARang) {
    std::vector<String> valeurs;
    TXiFamille* familles = TableBaseCourante<TXiFamille>();
    TXiSousFamille* sousFamilles = TableBaseCourante<TXiSousFamille>();
    TXiRelationFamille* liens = TableBaseCourante<TXiRelationFamille>();
    if (!familles || !sousFamilles || !liens) return valeurs;
    const std::vector<uint32_t> duGenre = familles->FamillesDuGenre(FGenre);
    // A rank outside the families (the single-value layout's 0) gives every family's values: the
    // empty default family would write none, and an export in one value would lose them all.
    const bool uneSeule = ARang >= 1 && size_t(ARang) <= duGenre.size();
    for (uint32_t l : liens->RelationsDeLElement(ANumRessource, FGenre)) {
        TypeRelationFamille lien{};
        TypeFamille famille{};
        TypeSousFamille sousFamille{};
        if (!liens->TryLireArticle(l, lien) || (uneSeule && lien.NumeroFamille != duGenre[size_t(ARang - 1)]) ||
            !familles->TryLireArticle(lien.NumeroFamille, famille) ||
            !sousFamilles->TryLireArticle(lien.NumeroSousFamille, sousFamille) || sousFamille.Nom.empty())
            continue;
        valeurs.push_back(u"<" + famille.Nom + u">" + sousFamille.Nom);
    }
    return valeurs;
}
