#include "storedtables/tables/NetTableBrv_ConseilDeClasse.h"

#include "data/persistence/NetBase.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/timetable/TableBrv_Cours.h"

TLX_CLASS_IMPL(TNetConseilDeClasse)
TLX_CLASS_IMPL(TNetConvocationConseil)
TLX_CLASS_IMPL(TNetConvocationConseilTlxAvantBrivel)
TLX_CLASS_IMPL(TNetIndisponibiliteParticipantConseil)
TLX_CLASS_IMPL(TNetIndisponibiliteParticipantConseilTlxAvantBrivel)

namespace {

constexpr const char16_t* SParticipantConseilInexistantNet = u"Participant conseil inexistant";

TBaseXiBrv* BaseDesConseils(TNetXi* ANetTable) {
    return BaseXiBrvDe(ANetTable->BaseXi());
}

// The table of the people summoned under that kind; nil beyond the kinds.
TXiClientServeur_* TableConvoquesConseil(TNetXi* ANetTable, TypeGenreConvocationConseil AGenre) {
    TBaseXiBrv* base = BaseDesConseils(ANetTable);
    return base && AGenre <= GCC_AutrePersonnel ? base->GetTableConvocationConseil(AGenre) : nullptr;
}

// The table of the participants of that kind; nil beyond the kinds.
TXiClientServeur_* TableParticipantsConseil(TNetXi* ANetTable, TypeParticipantConseil AGenre) {
    TBaseXiBrv* base = BaseDesConseils(ANetTable);
    return base && AGenre <= PC_Personnel ? base->GetTableParticipantConseil(AGenre) : nullptr;
}

uint32_t LireSessionDesConseils(TNetXi* ANetTable, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    return LireReference(ANetTable, TableDeBase<TXiSessionConseil>(ANetTable), AIdent, true, AErreur);
}

uint32_t EcrireSessionDesConseils(TNetXi* ANetTable, uint32_t ANumero, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANetTable, TableDeBase<TXiSessionConseil>(ANetTable), ANumero, true, AErreur);
}

// The staff member made from an old president or other participant: 0 when no translation of
// that kind is registered or it does not know the ident.
uint32_t PersonnelDepuisParticipantAncien(TNetXi* ANetTable, TypeGenreParticipantConseilTlxAvantBrivel AGenre,
                                          uint32_t AIdent) {
    switch (AGenre) {
    case pcPresidentTlxAvantBrivel:
        return TranslaterLecture(ANetTable, cTranslationPresidentConseil, AIdent);
    case pcAutreTlxAvantBrivel:
        return TranslaterLecture(ANetTable, cTranslationAutreParticipantConseil, AIdent);
    default:
        return 0;
    }
}

} // namespace

// Councils ---------------------------------------------------------------------------------------

void TNetConseilDeClasse::StockeVersArticle(const TypeNetConseilDeClasse& AStocke,
                                            TypeConseilDeClasse& AArticle, uint8_t,
                                            ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroSession = LireSessionDesConseils(Net(), AStocke.IdentSession, AErreur);
    AArticle.NumeroCours =
        LireReference(Net(), TableDeBase<TXiCours>(Net()), AStocke.IdentCours, true, AErreur);
    AArticle.ClotureNotes = AStocke.ClotureNotes;
    AArticle.CouleurConseil = AStocke.CouleurConseil;
}

void TNetConseilDeClasse::ArticleVersStocke(const TypeConseilDeClasse& AArticle,
                                            TypeNetConseilDeClasse& AStocke, uint8_t, uint32_t,
                                            ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetConseilDeClasse{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentSession = EcrireSessionDesConseils(Net(), AArticle.NumeroSession, AErreur);
    AStocke.IdentCours =
        EcrireReference(Net(), TableDeBase<TXiCours>(Net()), AArticle.NumeroCours, true, AErreur);
    AStocke.ClotureNotes = AArticle.ClotureNotes;
    AStocke.CouleurConseil = AArticle.CouleurConseil;
}

void TNetConseilDeClasse::ApresOperation(int32_t AGenre, uint32_t ANumero) {
    TNetConseilDeClasse_Base::ApresOperation(AGenre, ANumero);
    if (AGenre != 0 || EtatInclus(etats_netbase::LectureDonnees)) return;
    auto* conseils = dynamic_cast<TXiConseilDeClasse*>(Table());
    TXiCours* cours = TableDeBase<TXiCours>(Net());
    TypeConseilDeClasse conseil;
    TypeCours ligne;
    if (!conseils || !cours || !conseils->TryLireArticle(ANumero, conseil) ||
        !cours->TryLireArticle(conseil.NumeroCours, ligne))
        return;
    if (ligne.DansDomaine && !ligne.EstExtrait) return;
    ligne.DansDomaine = true;
    ligne.EstExtrait = false;
    cours->ModifierArticleSansControle(conseil.NumeroCours, ligne);
}

// Summonses --------------------------------------------------------------------------------------

void TNetConvocationConseil::StockeVersArticle(const TypeNetConvocationConseil& AStocke,
                                               TypeConvocationConseil& AArticle, uint8_t,
                                               ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroConseil =
        LireReference(Net(), TableDeBase<TXiConseilDeClasse>(Net()), AStocke.IdentConseil, true, AErreur);
    AArticle.GenreConvoque = AStocke.GenreConvoque;
    AArticle.EstObligatoire = AStocke.EstObligatoire;
    // A kind beyond the enumeration leaves the person as it was (a new row's default).
    if (AStocke.GenreConvoque <= GCC_AutrePersonnel)
        AArticle.NumeroConvoque = LireReference(Net(), TableConvoquesConseil(Net(), AStocke.GenreConvoque),
                                                AStocke.IdentConvoque, true, AErreur);
}

void TNetConvocationConseil::ArticleVersStocke(const TypeConvocationConseil& AArticle,
                                               TypeNetConvocationConseil& AStocke, uint8_t, uint32_t,
                                               ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetConvocationConseil{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentConseil =
        EcrireReference(Net(), TableDeBase<TXiConseilDeClasse>(Net()), AArticle.NumeroConseil, true, AErreur);
    AStocke.GenreConvoque = AArticle.GenreConvoque;
    AStocke.EstObligatoire = AArticle.EstObligatoire;
    if (AArticle.GenreConvoque <= GCC_AutrePersonnel)
        AStocke.IdentConvoque = EcrireReference(Net(), TableConvoquesConseil(Net(), AArticle.GenreConvoque),
                                                AArticle.NumeroConvoque, true, AErreur);
}

void TNetConvocationConseilTlxAvantBrivel::StockeVersArticle(
    const TypeNetConvocationConseilAvantBrivel& AStocke, TypeConvocationConseil& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroConseil =
        LireReference(Net(), TableDeBase<TXiConseilDeClasse>(Net()), AStocke.IdentConseil, true, AErreur);
    AArticle.EstObligatoire = AStocke.EstObligatoire;
    switch (AStocke.GenreConvoque) {
    case pcEleveTlxAvantBrivel:
        AArticle.GenreConvoque = GCC_Eleve;
        AArticle.NumeroConvoque =
            LireReference(Net(), TableConvoquesConseil(Net(), GCC_Eleve), AStocke.IdentConvoque, true, AErreur);
        break;
    case pcParentDEleveTlxAvantBrivel:
        AArticle.GenreConvoque = GCC_Responsable;
        AArticle.NumeroConvoque = LireReference(Net(), TableConvoquesConseil(Net(), GCC_Responsable),
                                                AStocke.IdentConvoque, true, AErreur);
        break;
    default:
        // Presidents and other participants became staff members through their own
        // translations; a teacher is no staff member and no translation holds teachers.
        AArticle.GenreConvoque = GCC_AutrePersonnel;
        AArticle.NumeroConvoque =
            PersonnelDepuisParticipantAncien(Net(), AStocke.GenreConvoque, AStocke.IdentConvoque);
        break;
    }
}

// Unavailabilities -------------------------------------------------------------------------------

void TNetIndisponibiliteParticipantConseil::StockeVersArticle(
    const TypeNetIndisponibiliteParticipantConseil& AStocke, TypeIndisponibiliteParticipantConseil& AArticle,
    uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroSession = LireSessionDesConseils(Net(), AStocke.IdentSession, AErreur);
    AArticle.PlaceDebut = AStocke.PlaceDebut;
    AArticle.PlaceFin = AStocke.PlaceFin;
    AArticle.GenreParticipant = AStocke.GenreParticipant;
    if (AStocke.GenreParticipant > PC_Personnel) {
        AArticle.NumeroParticipant = 0;
        ErreurDeserialisationNet(Net(), AErreur, SParticipantConseilInexistantNet);
        return;
    }
    AArticle.NumeroParticipant = LireReference(Net(), TableParticipantsConseil(Net(), AStocke.GenreParticipant),
                                               AStocke.IdentParticipant, true, AErreur);
}

void TNetIndisponibiliteParticipantConseil::ArticleVersStocke(
    const TypeIndisponibiliteParticipantConseil& AArticle, TypeNetIndisponibiliteParticipantConseil& AStocke,
    uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetIndisponibiliteParticipantConseil{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentSession = EcrireSessionDesConseils(Net(), AArticle.NumeroSession, AErreur);
    AStocke.PlaceDebut = AArticle.PlaceDebut;
    AStocke.PlaceFin = AArticle.PlaceFin;
    AStocke.GenreParticipant = AArticle.GenreParticipant;
    if (AArticle.GenreParticipant > PC_Personnel) {
        AStocke.IdentParticipant = 0;
        ErreurSerialisationNet(Net(), AErreur, SParticipantConseilInexistantNet);
        return;
    }
    AStocke.IdentParticipant =
        EcrireReference(Net(), TableParticipantsConseil(Net(), AArticle.GenreParticipant),
                        AArticle.NumeroParticipant, true, AErreur);
}

void TNetIndisponibiliteParticipantConseilTlxAvantBrivel::StockeVersArticle(
    const TypeNetIndisponibiliteParticipantConseilTlxAvantBrivel& AStocke,
    TypeIndisponibiliteParticipantConseil& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroSession = LireSessionDesConseils(Net(), AStocke.IdentSession, AErreur);
    AArticle.PlaceDebut = AStocke.PlaceDebut;
    AArticle.PlaceFin = AStocke.PlaceFin;
    auto lire = [&](TypeParticipantConseil AGenre) {
        AArticle.GenreParticipant = AGenre;
        AArticle.NumeroParticipant = LireReference(Net(), TableParticipantsConseil(Net(), AGenre),
                                                   AStocke.IdentParticipant, true, AErreur);
    };
    switch (AStocke.GenreParticipant) {
    case pcProfesseurTlxAvantBrivel:
        lire(PC_Professeur);
        break;
    case pcEleveTlxAvantBrivel:
        lire(PC_Eleve);
        break;
    case pcParentDEleveTlxAvantBrivel:
        lire(PC_Responsable);
        break;
    default:
        AArticle.GenreParticipant = PC_Personnel;
        AArticle.NumeroParticipant =
            PersonnelDepuisParticipantAncien(Net(), AStocke.GenreParticipant, AStocke.IdentParticipant);
        break;
    }
    if (AArticle.NumeroParticipant == 0)
        ErreurDeserialisationNet(Net(), AErreur, SParticipantConseilInexistantNet);
}

// Factories --------------------------------------------------------------------------------------

TNetXi* TInstanciateurConseilDeClasse::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetConseilDeClasse::ClassInfo, ClassOf<TXiConseilDeClasse>(),
                           u"CONSEILDECLASSE", base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

TNetXi* TInstanciateurConvocationConseil::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_TLX, {20})
                                    ? &TNetConvocationConseilTlxAvantBrivel::ClassInfo
                                    : &TNetConvocationConseil::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiConvocationConseil>(), u"CONVOCATIONCONSEIL",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

TNetXi* TInstanciateurIndisponibiliteParticipantConseil::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_TLX, {20})
                                    ? &TNetIndisponibiliteParticipantConseilTlxAvantBrivel::ClassInfo
                                    : &TNetIndisponibiliteParticipantConseil::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiIndisponibiliteParticipantConseil>(),
                           u"INDISPONIBILITEPARTICIPANTCONSEIL",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
