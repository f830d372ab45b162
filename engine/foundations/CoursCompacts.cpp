#include "engine/foundations/CoursCompacts.h"

#include "engine/foundations/HookDeTable.h"

#include "data/xi/Xi.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <vector>

TypeCoursCompact TypeCoursCompact::De(const TypeCours& ACours) {
    return {ACours.Place,           ACours.Duree, ACours.NumeroCoursPere, ACours.StatutCours, uint8_t(ACours.Parente),
            ACours.Etat,            uint8_t(CExiste | CLu)};
}

TypeCoursCompact TCoursCompacts::Lire(uint32_t ANumero) const {
    TypeCoursCompact c;
    c.Drapeaux = TypeCoursCompact::CLu;
    if (FTable->Existe(ANumero)) c = TypeCoursCompact::De(*static_cast<const TypeCours*>(FTable->RecordDe(ANumero)));
    // Numbers past the table's are answered without being kept: nothing names them yet.
    if (ANumero == 0 || ANumero > FTable->NombreLogique()) return c;
    if (ANumero >= FCours.size()) FCours.resize(size_t(ANumero) + 1);
    return FCours[ANumero] = c;
}

uint32_t TCoursCompacts::PlaceEffective(const TypeCoursCompact& ACours, uint32_t APlacesParSemaine) const {
    if (ACours.Parente != CoursFils) return ACours.Place;
    const uint32_t place = ACours.Place;
    const TypeCoursCompact pere = Cours(ACours.NumeroCoursPere);
    if (!pere.Existe()) return APlacesParSemaine;
    return pere.EstPlace() ? place + pere.Place : pere.Place;
}

namespace {

// Every change marks its course; emptying marks them all. Each open level keeps the courses
// changed under it, so that its rollback marks them again once the table has restored them
// (the table tells its hooks before it has put back the removed articles: they are read when
// next asked for).
class THookCoursCompacts final : public THookXi {
public:
    explicit THookCoursCompacts(TXi* ATable) : THookXi(ATable), Compacts(ATable) {}

    void ApresInsertion(uint32_t ANumero) override { Marquer(ANumero); }
    void ApresRemplacement(uint32_t ANumero) override { Marquer(ANumero); }
    void ApresRetrait(uint32_t ANumero) override { Marquer(ANumero); }
    void ViderHook() override { Compacts.MarquerTous(); }
    THookXi* DebutNiveau() override {
        FNiveaux.emplace_back();
        return nullptr;
    }
    void AnnulerNiveau(THookXi*) override {
        if (FNiveaux.empty()) return Compacts.MarquerTous();
        for (uint32_t n : FNiveaux.back()) Compacts.Marquer(n);
        FNiveaux.pop_back();
    }
    void ValiderNiveau(THookXi*) override {
        if (FNiveaux.empty()) return;
        std::vector<uint32_t> changes = std::move(FNiveaux.back());
        FNiveaux.pop_back();
        if (!FNiveaux.empty()) FNiveaux.back().insert(FNiveaux.back().end(), changes.begin(), changes.end());
    }

    TCoursCompacts Compacts;

private:
    void Marquer(uint32_t ANumero) {
        Compacts.Marquer(ANumero);
        if (!FNiveaux.empty()) FNiveaux.back().push_back(ANumero);
    }

    std::vector<std::vector<uint32_t>> FNiveaux; // per open level, the courses changed under it
};

} // namespace

const TCoursCompacts* CoursCompactsTable(TXiCours_Base* ATable) {
    THookCoursCompacts* hook = HookDeTable<THookCoursCompacts>(ATable);
    return hook ? &hook->Compacts : nullptr;
}
