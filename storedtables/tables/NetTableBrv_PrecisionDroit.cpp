#include "storedtables/tables/NetTableBrv_PrecisionDroit.h"

#include "data/persistence/NetBase.h"
#include "foundation/rtl/Format.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/timetable/TableBrv_Salle.h"

TLX_CLASS_IMPL(TNetPrecisionDroit)

namespace {

constexpr const char16_t* SGenrePourInvalide = u"Valeur hors bornes TypeGenrePrecisionDroitPour (%d)";

TXiPrecisionDroit* PrecisionsDe(TNetXi* ANet) {
    return TableDeBase<TXiPrecisionDroit>(ANet);
}

// The table of the people a precision is for; nil for a kind beyond them.
TXiClientServeur_* TablePour(TNetXi* ANet, TypeGenrePrecisionDroitPour AGenre) {
    TXiPrecisionDroit* precisions = PrecisionsDe(ANet);
    if (!precisions) return nullptr;
    const TypeTablesPrecisionDroit& tables = precisions->Tables();
    switch (AGenre) {
    case GPDP_GroupeUtilisateur:
        return static_cast<TXiClientServeur_*>(tables.CopiesGroupes);
    case GPDP_Utilisateur:
        return static_cast<TXiClientServeur_*>(tables.CopiesUtilisateurs);
    case GPDP_ProfilProfesseur:
        return static_cast<TXiClientServeur_*>(tables.ProfilsProfesseurs);
    case GPDP_Professeur:
        return tables.Professeurs;
    default:
        return nullptr;
    }
}

bool GenrePourConnu(TypeGenrePrecisionDroitPour AGenre) {
    return AGenre == GPDP_GroupeUtilisateur || AGenre == GPDP_Utilisateur || AGenre == GPDP_ProfilProfesseur ||
           AGenre == GPDP_Professeur;
}

TXiClientServeur_* TableSur(TNetXi* ANet, TypeGenrePrecisionDroitSur AGenre) {
    TXiPrecisionDroit* precisions = PrecisionsDe(ANet);
    if (!precisions) return nullptr;
    if (AGenre == GPDS_Cours) return precisions->Tables().Cours;
    if (AGenre == GPDS_Salle) return static_cast<TXiClientServeur_*>(precisions->Tables().Salles);
    return nullptr;
}

} // namespace

void TNetPrecisionDroit::StockeVersArticle(const TypeNetPrecisionDroit& AStocke, TypePrecisionDroit& AArticle,
                                           uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Genre = AStocke.Genre;
    AArticle.Pour.Genre = AStocke.NetPour.Genre;
    AArticle.Pour.NumeroPour = 0;
    if (GenrePourConnu(AStocke.NetPour.Genre)) {
        // Looked up without error: the people a precision is for may have gone.
        if (TXiClientServeur_* table = TablePour(Net(), AStocke.NetPour.Genre))
            AArticle.Pour.NumeroPour = AStocke.NetPour.IdentPour ? table->NumeroDeIdent(AStocke.NetPour.IdentPour) : 0;
    } else {
        ErreurDeserialisationNet(Net(), AErreur, Format(SGenrePourInvalide, int32_t(AStocke.NetPour.Genre)));
    }
    AArticle.Sur.Genre = AStocke.NetSur.Genre;
    AArticle.Sur.NumeroSur = 0;
    if (TXiClientServeur_* table = TableSur(Net(), AStocke.NetSur.Genre))
        AArticle.Sur.NumeroSur = LireReference(Net(), table, AStocke.NetSur.IdentSur, true, AErreur);
}

void TNetPrecisionDroit::ArticleVersStocke(const TypePrecisionDroit& AArticle, TypeNetPrecisionDroit& AStocke, uint8_t,
                                           uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.Genre = AArticle.Genre;
    AStocke.NetPour.Genre = AArticle.Pour.Genre;
    AStocke.NetPour.IdentPour = 0;
    if (GenrePourConnu(AArticle.Pour.Genre)) {
        TXiClientServeur_* table = TablePour(Net(), AArticle.Pour.Genre);
        if (table && AArticle.Pour.NumeroPour != 0 && table->Existe(AArticle.Pour.NumeroPour))
            AStocke.NetPour.IdentPour = table->IdentDeNumero(AArticle.Pour.NumeroPour);
    } else {
        ErreurSerialisationNet(Net(), AErreur, Format(SGenrePourInvalide, int32_t(AArticle.Pour.Genre)));
    }
    AStocke.NetSur.Genre = AArticle.Sur.Genre;
    AStocke.NetSur.IdentSur = 0;
    if (TXiClientServeur_* table = TableSur(Net(), AArticle.Sur.Genre))
        AStocke.NetSur.IdentSur = EcrireReference(Net(), table, AArticle.Sur.NumeroSur, true, AErreur);
}

TNetXi* TInstanciateurPrecisionDroit::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetPrecisionDroit::ClassInfo, ClassOf<TXiPrecisionDroit>(), u"PRECISIONDROIT",
                           {20, 0, 0, 0});
}
