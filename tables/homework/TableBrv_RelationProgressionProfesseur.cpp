#include "tables/homework/TableBrv_RelationProgressionProfesseur.h"

#include "tables/homework/TableBrv_Progression.h"
#include "tables/people/TableBrv_Professeur.h"

#include <algorithm>

TLX_CLASS_IMPL(TXiRelationProgressionProfesseur_Base)
TLX_CLASS_IMPL(TXiRelationProgressionProfesseur)

TXiRelationProgressionProfesseur_Base::TXiRelationProgressionProfesseur_Base(TXiProfesseur* AProfesseurs,
                                                                             TXiProgression* AProgressions)
    : FProfesseurs(AProfesseurs), FProgressions(AProgressions) {
    IndexProgressionProfesseur = DeclarerIndex(true, {u"NumeroProgression", u"NumeroProfesseur"});
    IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
}

void TXiRelationProgressionProfesseur_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FProfesseurs) DeclarerReferencement(u"NumeroProfesseur", FProfesseurs, false);
    if (FProgressions) DeclarerReferencement(u"NumeroProgression", FProgressions, false);
}

void TXiRelationProgressionProfesseur_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (const uint32_t reserve = FProfesseurs ? FProfesseurs->NumeroProfesseurReserve() : 0)
        DeclarerValeurInterdite(u"NumeroProfesseur", reserve);
}

std::vector<uint32_t> TXiRelationProgressionProfesseur::ProfesseursDeLaProgression(uint32_t AProgression) {
    std::vector<uint32_t> professeurs;
    for (uint32_t relation : RelationsDeLaProgression(AProgression))
        professeurs.push_back(GetArticle(relation, 2)->Contenu().NumeroProfesseur);
    return professeurs;
}

std::vector<uint32_t> TXiRelationProgressionProfesseur::ProgressionsDuProfesseur(uint32_t AProfesseur) {
    std::vector<uint32_t> progressions;
    for (uint32_t relation : RelationsDuProfesseur(AProfesseur))
        progressions.push_back(ProgressionDeRelation(relation));
    return progressions;
}

bool TXiRelationProgressionProfesseur::EstProgressionDuProfesseur(uint32_t AProgression,
                                                                  uint32_t AProfesseur) {
    if (AProgression == 0 || AProfesseur == 0) return false;
    TypeRelationProgressionProfesseur cle{};
    cle.NumeroProgression = AProgression;
    cle.NumeroProfesseur = AProfesseur;
    return IndexProgressionProfesseur->Chercher(cle) != 0;
}

std::vector<uint32_t>
TXiRelationProgressionProfesseur::ProgressionsDuProfesseurParTitre(uint32_t AProfesseur) {
    std::vector<uint32_t> resultat;
    if (!FProgressions) return resultat;
    for (auto p = FProgressions->IndexTitreNiveauMatiere->GetEnumerator(); p.Suivant();)
        if (EstProgressionDuProfesseur(p.Numero(), AProfesseur)) resultat.push_back(p.Numero());
    return resultat;
}

std::vector<uint32_t> TXiRelationProgressionProfesseur::ProgressionsDuProfesseurPourNiveauEtMatiere(
    uint32_t AProfesseur, uint32_t ANiveau, uint32_t AMatiere) {
    std::vector<uint32_t> resultat;
    if (!FProgressions) return resultat;
    std::vector<uint32_t> retenues = FProgressions->ProgressionsDuNiveauEtDeLaMatiere(ANiveau, AMatiere);
    std::sort(retenues.begin(), retenues.end());
    for (uint32_t progression : ProgressionsDuProfesseurParTitre(AProfesseur))
        if (std::binary_search(retenues.begin(), retenues.end(), progression))
            resultat.push_back(progression);
    return resultat;
}
