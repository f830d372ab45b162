#include "engine/resources/ExtractionCours.h"

#include "engine/foundations/BaseMoteur.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/references/TableBrv_Discipline.h"

namespace {

void ModifierIndicateurCours(TXiCours* ATable, uint32_t ACours, bool AExtrait) {
    TypeCours cours;
    if (!ATable->TryLireArticle(ACours, cours) || cours.EstExtrait == AExtrait) return;
    cours.EstExtrait = AExtrait;
    ATable->ModifierArticleSansControle(ACours, cours);
}

} // namespace

void ModifierIndicateurCoursEtFils(uint32_t ACours, bool AExtrait) {
    TXiCours* table = BaseXiMoteur()->XiCours();
    ModifierIndicateurCours(table, ACours, AExtrait);
    for (uint32_t fils : table->NumerosCoursFils(ACours)) ModifierIndicateurCours(table, fils, AExtrait);
}

void ExtraireCours(std::span<const uint32_t> ACours, bool AExtrait) {
    TXiCours* table = BaseXiMoteur()->XiCours();
    for (uint32_t n : ACours) {
        TypeCours cours;
        if (n == 0 || !table->TryLireArticle(n, cours) || cours.StatutCours != EnseignementNormal) continue;
        if (AExtrait && cours.Parente == CoursFils) continue;
        ModifierIndicateurCoursEtFils(n, AExtrait);
    }
}

void ExtraireGroupes(const TypeEnsembleCardinal& AGroupes) {
    TXiGroupe* table = BaseXiMoteur()->XiGroupe();
    std::vector<uint32_t> groupes;
    table->TousLesNumeros(groupes);
    for (uint32_t g : groupes) table->ModifierEstExtrait(g, AGroupes.Contains(g));
}

void ExtraireTousLesCours(bool AExtrait) {
    TXiCours* table = BaseXiMoteur()->XiCours();
    std::vector<uint32_t> cours;
    table->TousLesNumeros(cours);
    for (uint32_t n : cours) {
        const TypeCours& c = table->GetArticleExistant(n)->Contenu();
        if (c.EstExtrait != AExtrait && c.Parente != CoursFils && c.StatutCours == EnseignementNormal)
            ModifierIndicateurCoursEtFils(n, AExtrait);
    }
}

bool ChercherDisciplineParNom(const String& ANom) {
    TXiDiscipline* table = BaseXiMoteur()->XiDiscipline();
    table->Courant().Contenu.Nom = ANom;
    table->Courant().Chercher(table->IndexNom);
    return XiDerniereErreur == 1;
}

int32_t NombreDisciplines() { return int32_t(BaseXiMoteur()->XiDiscipline()->NombreArticles()); }
