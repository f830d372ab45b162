#include "tables/people/TableBrv_StatsUtilisateurInternet.h"

#include <utility>

TLX_CLASS_IMPL(TXiStatsUtilisateurInternet_Base)
TLX_CLASS_IMPL(TXiStatsUtilisateurInternet)

void DeclarerTablesEspaces(TAssocParGenreValeurEtTable& AAssoc, const TypeTablesUtilisateursInternet& ATables) {
    const std::pair<TypeGenreEspace, TXiClientServeur_*> tables[] = {
        {Espace_Professeur, ATables.Professeurs}, {Espace_Parent, ATables.Responsables},
        {Espace_Eleve, ATables.Eleves},           {Espace_Entreprise, ATables.MaitresDeStage},
        {Espace_Academie, ATables.Inspecteurs},   {Espace_Etablissement, ATables.Personnels}};
    for (const auto& [espace, table] : tables)
        if (table) AAssoc.Declarer(espace, table);
}

TXiStatsUtilisateurInternet_Base::TXiStatsUtilisateurInternet_Base(const TypeTablesUtilisateursInternet& ATables)
    : FTables(ATables) {
    IndexEspaceUtilisateurRang = DeclarerIndex(true, {u"Espace", u"NumeroUtilisateur", u"RangUtilisateur"});
    IndexEspace = DeclarerIndex(false, {u"Espace"});
}

void TXiStatsUtilisateurInternet_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencementParGenre<TypeGenreEspace>(u"NumeroUtilisateur", u"Espace", false);
}

std::vector<uint32_t> TXiStatsUtilisateurInternet::NumerosParUtilisateur(TypeGenreEspace AEspace,
                                                                        uint32_t ANumeroUtilisateur) const {
    std::vector<uint32_t> numeros;
    for (TParcoursIndex<TypeStatsUtilisateurInternet> p = GetEnumerator(); p.Suivant();)
        if (p.Article().Espace == AEspace && p.Article().NumeroUtilisateur == ANumeroUtilisateur)
            numeros.push_back(p.Numero());
    return numeros;
}
