#include "users/BasesScolairesEnService.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_RelationSalles.h"

#include <array>

TLX_CLASS_IMPL(TBaseDroitsTlxScolaire)

namespace {

constexpr int32_t kNombreBasesScolaires = 4;
std::array<TBaseXiTlx*, kNombreBasesScolaires> g_basesScolairesEnService{};

bool NumeroBaseScolaire(int32_t ANumero) {
    return ANumero >= 0 && ANumero < kNombreBasesScolaires;
}

} // namespace

void MettreBaseScolaireEnService(int32_t ANumero, TBaseXiTlx* ABase) {
    if (NumeroBaseScolaire(ANumero)) g_basesScolairesEnService[size_t(ANumero)] = ABase;
}

void RetirerBaseScolaireDuService(int32_t ANumero, const TBaseXiTlx* ABase) {
    if (NumeroBaseScolaire(ANumero) && g_basesScolairesEnService[size_t(ANumero)] == ABase)
        g_basesScolairesEnService[size_t(ANumero)] = nullptr;
}

TBaseXiTlx* BaseScolaireEnService(int32_t ANumero) {
    return NumeroBaseScolaire(ANumero) ? g_basesScolairesEnService[size_t(ANumero)] : nullptr;
}

// The rights' view of a school base -----------------------------------------------------------------------

TBaseDroitsTlxScolaire::TBaseDroitsTlxScolaire(int32_t ANumero, TBaseXiTlx* ABase)
    : TObjetInterfacable(true), FNumero(ANumero), FBase(ABase) {}

TBaseXiTlx* TBaseDroitsTlxScolaire::Base() const {
    TBaseXiTlx* base = BaseScolaireEnService(FNumero);
    return base == FBase ? base : nullptr;
}

void TBaseDroitsTlxScolaire::RessourcesDuCours(uint32_t ACours, std::vector<uint32_t>& ARessources) {
    // The rights compare these numbers with teachers' (the own teacher and the team), so only
    // the teacher links count: a class numbered like a teacher must not pass for him.
    ARessources.clear();
    TBaseXiTlx* base = Base();
    if (!base || !base->XiRelationCoursRessource()) return;
    ARessources = base->XiRelationCoursRessource()->EnsembleProfesseursDuCours(ACours).GetItems();
}

bool TBaseDroitsTlxScolaire::EstCoursDeRemplacement(uint32_t ACours) {
    TBaseXiTlx* base = Base();
    TypeCours cours;
    return base && base->XiCours() && base->XiCours()->TryLireArticle(ACours, cours) &&
           cours.StatutCours == EnseignementRemplacement;
}

uint32_t TBaseDroitsTlxScolaire::CoursNormalDuSubstitut(uint32_t ACours) {
    TBaseXiTlx* base = Base();
    if (!base || !base->XiRelationCoursSubstitut()) return 0;
    const std::vector<uint32_t> normaux = base->XiRelationCoursSubstitut()->NumerosCoursNormauxDuSubstitut(ACours);
    return normaux.empty() ? 0 : normaux.front();
}

void TBaseDroitsTlxScolaire::PrecisionsDuCours(uint32_t ACours, std::vector<TypePrecisionDroitTlx>& APrecisions) {
    APrecisions.clear();
    TBaseXiTlx* base = Base();
    if (!base || !base->XiPrecisionDroit()) return;
    TXiPrecisionDroit& precisions = *base->XiPrecisionDroit();
    for (uint32_t numero : precisions.NumerosParCours(ACours)) {
        const TypePrecisionDroit& p = precisions.GetArticleExistant(numero)->Contenu();
        APrecisions.push_back({p.Genre, p.Pour.Genre, p.Pour.NumeroPour});
    }
}

bool TBaseDroitsTlxScolaire::ExistePrecision(TypeGenrePrecisionDroit AGenre, TypeGenrePrecisionDroitSur AGenreSur,
                                             uint32_t ANumeroSur, TypeGenrePrecisionDroitPour AGenrePour,
                                             uint32_t ANumeroPour) {
    TBaseXiTlx* base = Base();
    return base && base->XiPrecisionDroit() &&
           base->XiPrecisionDroit()->ChercherPrecision(AGenreSur, ANumeroSur, AGenrePour, ANumeroPour, AGenre) != 0;
}

bool TBaseDroitsTlxScolaire::PossedePrecision(TypeGenrePrecisionDroit AGenre, TypeGenrePrecisionDroitPour AGenrePour,
                                              uint32_t ANumeroPour) {
    TBaseXiTlx* base = Base();
    return base && base->XiPrecisionDroit() &&
           !base->XiPrecisionDroit()->NumerosParPourEtGenre({AGenrePour, ANumeroPour}, AGenre).empty();
}

uint32_t TBaseDroitsTlxScolaire::GroupeDeLaSalle(uint32_t ASalle) {
    TBaseXiTlx* base = Base();
    return base && base->XiRelationSalles() ? base->XiRelationSalles()->GroupeDeLaSalle(ASalle) : 0;
}
