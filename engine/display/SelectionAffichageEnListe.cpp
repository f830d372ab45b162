#include "engine/display/SelectionAffichageEnListe.h"

#include "engine/display/MoteurAffichage.h"
#include "engine/foundations/BaseMoteur.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationSalles.h"

TLX_CLASS_IMPL(TSelectionListeCardinal)
TLX_CLASS_IMPL(TSelectionAffichageEnListe)
TLX_CLASS_IMPL(TSelectionAffichageEnListeAvecAncetre)
TLX_CLASS_IMPL(TSelectionAucune)
TLX_CLASS_IMPL(TSelectionPoleDisciplinaire)
TLX_CLASS_IMPL(TSelectionMEF)
TLX_CLASS_IMPL(TSelectionClassePrevisionnel)
TLX_CLASS_IMPL(TSelectionSessionRencontre)
TLX_CLASS_IMPL(TSelectionRencontre)
TLX_CLASS_IMPL(TSelectionSessionConseil)
TLX_CLASS_IMPL(TSelectionPersonnelsConseil)
TLX_CLASS_IMPL(TSelectionResponsable)
TLX_CLASS_IMPL(TSelectionCours)
TLX_CLASS_IMPL(TSelectionService)
TLX_CLASS_IMPL(TSelectionMatiere)
TLX_CLASS_IMPL(TSelectionEleve)
TLX_CLASS_IMPL(TSelectionGroupe)
TLX_CLASS_IMPL(TSelectionProfesseur)
TLX_CLASS_IMPL(TSelectionSalle)
TLX_CLASS_IMPL(TSelectionClasse)

TypeGenreRessourceEtNumero DerniereRessourceSelectionnee;
uint8_t GenreMereDernierePartie = 0;

namespace {

constexpr uint32_t cBitComposante = 0x80000000u;

// The selections kept when no display engine is registered.
std::map<TClass, std::unique_ptr<TSelectionListeCardinal>>& SelectionsSansFenetre() {
    static std::map<TClass, std::unique_ptr<TSelectionListeCardinal>> selections;
    return selections;
}

} // namespace

// Selections ------------------------------------------------------------------------------------

TSelectionListeCardinal* TSelectionListeCardinal::Instancier(TClass AClasse) {
    TObject* o = AClasse ? AClasse->Create() : nullptr;
    auto* s = dynamic_cast<TSelectionListeCardinal*>(o);
    if (!s) delete o;
    return s;
}

TBaseXiBrv* TSelectionAffichageEnListe::Base() {
    return BaseXiMoteur();
}

bool TSelectionAffichageEnListe::EncoderSelection(uint32_t ANumeroSelectionMere, uint32_t,
                                                  uint32_t ANumeroSelectionFille, uint32_t, uint32_t& ASelection) {
    ASelection = ANumeroSelectionMere == ANumeroSelectionFille ? ANumeroSelectionMere : 0;
    return ANumeroSelectionMere == ANumeroSelectionFille;
}

bool TSelectionAffichageEnListe::DecoderSelection(uint32_t ASelection, uint32_t& ANumeroSelectionMere,
                                                  uint32_t& AInfoSelectionMere, uint32_t& ANumeroSelectionFille,
                                                  uint32_t& AInfoSelectionFille) {
    ANumeroSelectionMere = ANumeroSelectionFille = ASelection;
    AInfoSelectionMere = AInfoSelectionFille = 0;
    return true;
}

bool TSelectionAffichageEnListe::AjouterParAncetre(uint32_t AElement, uint32_t) {
    return Ajouter(AElement);
}

std::vector<uint32_t> TSelectionAffichageEnListe::NumerosSelection(IAffichageListeTlx* AIAffichageListeTlx) const {
    if (NombreSelection() > 1 && AIAffichageListeTlx) {
        TypeListeCardinal liste;
        if (AIAffichageListeTlx->RemplirTableauSelectionnes(liste) > 0) return liste.Items();
    }
    return NumerosSelection();
}

uint32_t TSelectionAffichageEnListe::NumeroPremiereSelection(IAffichageListeTlx* AIAffichageListeTlx) const {
    const std::vector<uint32_t> numeros = NumerosSelection(AIAffichageListeTlx);
    return numeros.empty() ? 0 : numeros.front();
}

void TSelectionAffichageEnListe::EncoderMereEtAssigner(std::span<const uint32_t> ANumeros, uint32_t AGenre) {
    std::vector<uint32_t> codes;
    for (uint32_t n : ANumeros) {
        uint32_t code = 0;
        if (EncoderSelection(n, AGenre, n, AGenre, code)) codes.push_back(code);
    }
    Assigner(std::span<const uint32_t>(codes));
}

void TSelectionAffichageEnListeAvecAncetre::Vider() {
    inherited::Vider();
    FDictParAncetre.clear();
}

std::vector<uint32_t> TSelectionAffichageEnListeAvecAncetre::NumerosAncetres() const {
    std::vector<uint32_t> r;
    for (const auto& [ancetre, selection] : FDictParAncetre) r.push_back(ancetre);
    return r;
}

bool TSelectionAffichageEnListeAvecAncetre::AjouterParAncetre(uint32_t AElement, uint32_t ANumeroAncetre) {
    const bool ajoute = Ajouter(AElement);
    std::unique_ptr<TSelectionAffichageEnListe>& sous = FDictParAncetre[ANumeroAncetre];
    if (!sous) sous = std::make_unique<TSelectionAffichageEnListe>();
    sous->Ajouter(AElement);
    return ajoute;
}

TSelectionAffichageEnListe* TSelectionAffichageEnListeAvecAncetre::GetSelectionAncetre(uint32_t ANumeroAncetre) {
    auto it = FDictParAncetre.find(ANumeroAncetre);
    return it == FDictParAncetre.end() ? nullptr : it->second.get();
}

bool TSelectionProfesseur::DecoderSelection(uint32_t ASelection, uint32_t& ANumeroSelectionMere,
                                            uint32_t& AInfoSelectionMere, uint32_t& ANumeroSelectionFille,
                                            uint32_t& AInfoSelectionFille) {
    inherited::DecoderSelection(ASelection, ANumeroSelectionMere, AInfoSelectionMere, ANumeroSelectionFille,
                                AInfoSelectionFille);
    AInfoSelectionMere = AInfoSelectionFille = Professeur;
    return true;
}

bool TSelectionSalle::EncoderSelection(uint32_t, uint32_t AInfoSelectionMere, uint32_t ANumeroSelectionFille,
                                       uint32_t AInfoSelectionFille, uint32_t& ASelection) {
    const bool ok = AInfoSelectionMere == Salle && AInfoSelectionFille == AInfoSelectionMere;
    ASelection = ok ? ANumeroSelectionFille : 0;
    return ok;
}

bool TSelectionSalle::DecoderSelection(uint32_t ASelection, uint32_t& ANumeroSelectionMere,
                                       uint32_t& AInfoSelectionMere, uint32_t& ANumeroSelectionFille,
                                       uint32_t& AInfoSelectionFille) {
    uint32_t racine = 0;
    if (TBaseXiBrv* base = Base()) racine = base->XiRelationSalles()->GroupeRacineDeLaSalle(ASelection);
    ANumeroSelectionMere = racine ? racine : ASelection;
    AInfoSelectionMere = AInfoSelectionFille = Salle;
    ANumeroSelectionFille = ASelection;
    return true;
}

// Classes --------------------------------------------------------------------------------------

bool TSelectionClasse::EncoderSelection(uint32_t ANumeroSelectionMere, uint32_t AInfoSelectionMere,
                                        uint32_t ANumeroSelectionFille, uint32_t AInfoSelectionFille,
                                        uint32_t& ASelection) {
    ASelection = 0;
    const bool memeRessource = AInfoSelectionFille == AInfoSelectionMere && ANumeroSelectionFille == ANumeroSelectionMere;
    if (AInfoSelectionMere != Classe || !(memeRessource || AInfoSelectionFille == PartieDivision)) return false;
    const uint32_t partie = AInfoSelectionFille == AInfoSelectionMere ? 0 : ANumeroSelectionFille;
    ASelection = NoClasseNoPartie2NoSelection(Base(), ANumeroSelectionMere, partie);
    return ASelection != 0;
}

bool TSelectionClasse::DecoderSelection(uint32_t ASelection, uint32_t& ANumeroSelectionMere,
                                        uint32_t& AInfoSelectionMere, uint32_t& ANumeroSelectionFille,
                                        uint32_t& AInfoSelectionFille) {
    uint32_t partie = 0;
    const bool ok = NoSelection2NoClasseNoPartie(Base(), ASelection, ANumeroSelectionMere, partie);
    AInfoSelectionMere = Classe;
    if (partie == 0) {
        ANumeroSelectionFille = ANumeroSelectionMere;
        AInfoSelectionFille = Classe;
    } else {
        ANumeroSelectionFille = partie;
        AInfoSelectionFille = PartieDivision;
    }
    return ok;
}

uint32_t TSelectionClasse::NoClasseNoPartie2NoSelection(TBaseXiBrv* ABaseXi, uint32_t ANumeroClasse,
                                                        uint32_t ANumeroPartie) {
    if (!ABaseXi) return 0;
    if (ANumeroPartie == 0) return ABaseXi->XiClasse()->IdentDeNumero(ANumeroClasse) & ~cBitComposante;
    const uint32_t ident = ABaseXi->XiPartieDeClasse()->IdentDeNumero(ANumeroPartie);
    return ident == 0 ? 0 : (ident & ~cBitComposante) | cBitComposante;
}

bool TSelectionClasse::NoSelection2NoClasseNoPartie(TBaseXiBrv* ABaseXi, uint32_t ANoSel, uint32_t& ANumeroClasse,
                                                    uint32_t& ANumeroPartie) {
    ANumeroClasse = ANumeroPartie = 0;
    if (!ABaseXi) return false;
    const uint32_t ident = ANoSel & ~cBitComposante;
    if (ANoSel & cBitComposante) {
        TXiPartieDeClasse* parties = ABaseXi->XiPartieDeClasse();
        ANumeroPartie = ident ? parties->NumeroDeIdent(ident) : 0;
        if (ANumeroPartie) ANumeroClasse = parties->GetNumeroClasse(ANumeroPartie);
        return ANumeroPartie != 0 && ANumeroClasse != 0;
    }
    ANumeroClasse = ident ? ABaseXi->XiClasse()->NumeroDeIdent(ident) : 0;
    return ANumeroClasse != 0;
}

// Groups ---------------------------------------------------------------------------------------

bool TSelectionGroupe::EncoderSelection(uint32_t ANumeroSelectionMere, uint32_t AInfoSelectionMere,
                                        uint32_t ANumeroSelectionFille, uint32_t AInfoSelectionFille,
                                        uint32_t& ASelection) {
    ASelection = 0;
    if (AInfoSelectionMere != Groupe || AInfoSelectionFille >= NombreGenresRessource) return false;
    ASelection = NoGroupeGenreEtNoComposante2NoSelection(Base(), ANumeroSelectionMere,
                                                         TypeGenreRessource(AInfoSelectionFille), ANumeroSelectionFille);
    return ASelection != 0;
}

bool TSelectionGroupe::DecoderSelection(uint32_t ASelection, uint32_t& ANumeroSelectionMere,
                                        uint32_t& AInfoSelectionMere, uint32_t& ANumeroSelectionFille,
                                        uint32_t& AInfoSelectionFille) {
    TypeGenreRessource genre = Groupe;
    if (NoSelection2NoGroupeGenreEtNoComposante(Base(), ASelection, ANumeroSelectionMere, genre,
                                                ANumeroSelectionFille)) {
        AInfoSelectionMere = Groupe;
        AInfoSelectionFille = genre;
        return true;
    }
    ANumeroSelectionMere = AInfoSelectionMere = ANumeroSelectionFille = AInfoSelectionFille = 0;
    return false;
}

uint32_t TSelectionGroupe::NoGroupeGenreEtNoComposante2NoSelection(TBaseXiBrv* ABaseXi, uint32_t ANumeroGroupe,
                                                                   TypeGenreRessource AGenreComposante,
                                                                   uint32_t ANumeroComposante) {
    if (!ABaseXi) return 0;
    if (AGenreComposante == Groupe) return ABaseXi->XiGroupe()->IdentDeNumero(ANumeroGroupe) & ~cBitComposante;
    TXiRelationGroupeComposante* liens = ABaseXi->XiRelationGroupeComposante();
    const uint32_t lien = liens->ChercherRelation(ANumeroGroupe, AGenreComposante, ANumeroComposante);
    const uint32_t ident = lien ? liens->IdentDeNumero(lien) : 0;
    return ident == 0 ? 0 : (ident & ~cBitComposante) | cBitComposante;
}

bool TSelectionGroupe::NoSelection2NoGroupeGenreEtNoComposante(TBaseXiBrv* ABaseXi, uint32_t ANoSel,
                                                               uint32_t& ANumeroGroupe,
                                                               TypeGenreRessource& AGenreComposante,
                                                               uint32_t& ANumeroComposante) {
    ANumeroGroupe = ANumeroComposante = 0;
    AGenreComposante = Groupe;
    if (!ABaseXi) return false;
    const uint32_t ident = ANoSel & ~cBitComposante;
    if (ANoSel & cBitComposante) {
        TXiRelationGroupeComposante* liens = ABaseXi->XiRelationGroupeComposante();
        const uint32_t lien = ident ? liens->NumeroDeIdent(ident) : 0;
        TypeRelationGroupeComposante r{};
        if (!lien || !liens->TryLireArticle(lien, r)) return false;
        ANumeroGroupe = r.NumeroGroupe;
        AGenreComposante = r.GenreComposante;
        ANumeroComposante = r.NumeroComposante;
        return ANumeroComposante != 0;
    }
    ANumeroGroupe = ident ? ABaseXi->XiGroupe()->NumeroDeIdent(ident) : 0;
    ANumeroComposante = ANumeroGroupe;
    return ANumeroComposante != 0;
}

// The selection objects -------------------------------------------------------------------------

TSelectionListeCardinal* SelectionDeClasse(TClass AClasse) {
    if (ComPtr<IMoteurAffichage> moteur = GetMoteurAffichage())
        if (auto* s = dynamic_cast<TSelectionListeCardinal*>(moteur->Selection(AClasse))) return s;
    std::unique_ptr<TSelectionListeCardinal>& s = SelectionsSansFenetre()[AClasse];
    if (!s) s.reset(TSelectionListeCardinal::Instancier(AClasse));
    return s.get();
}

void LibererSelectionsSansFenetre() {
    SelectionsSansFenetre().clear();
    DerniereRessourceSelectionnee = {};
    GenreMereDernierePartie = 0;
}

TSelectionAffichageEnListe* GetSelectionDuGenre(TypeGenreAffichageListe AGenre) {
    switch (AGenre) {
    case gaMatiere:
        return GetSelectionMatiere();
    case gaProfesseur:
        return GetSelectionProfesseur();
    case gaClasse:
        return GetSelectionClasse();
    case gaEleve:
        return GetSelectionEleve();
    case gaGroupe:
        return GetSelectionGroupe();
    case gaSalle:
        return GetSelectionSalle();
    case gaCours:
        return GetSelectionCours();
    case gaMEF:
        return GetSelectionMEF();
    case gaService:
        return GetSelectionService();
    case gaSessionConseil:
        return GetSelectionSessionConseil();
    case gaSessionRencontre:
        return GetSelectionSessionRencontre();
    case gaRencontre:
        return GetSelectionRencontre();
    case gaPoleDisciplinaire:
        return GetSelectionPoleDisciplinaire();
    case gaClassePrevisionnel:
        return GetSelectionClassePrevisionnel();
    case gaResponsable:
        return GetSelectionResponsable();
    case gaPersonnelsConseil:
        return GetSelectionPersonnelsConseil();
    default:
        return GetSelectionAucune();
    }
}

void ViderSelectionDuGenre(TypeGenreAffichageListe AGenre) {
    GetSelectionDuGenre(AGenre)->Vider();
    AffichageListeDuGenre(AGenre)->SynchroniserSelectionListe();
}

void ViderToutesLesSelections() {
    for (int g = gaMatiere; g <= gaAutre; ++g) ViderSelectionDuGenre(TypeGenreAffichageListe(g));
}

// Selecting a resource in its list ----------------------------------------------------------------

void MemoriserRessourceSelectionnee(TypeGenreRessource AGenre, uint32_t ANumero) {
    DerniereRessourceSelectionnee.Init(AGenre, ANumero);
    if (AGenre != PartieDivision)
        GenreMereDernierePartie = AGenre;
    else if (GenreMereDernierePartie != Groupe)
        GenreMereDernierePartie = Classe;
}

TypeGenreAffichageListe GenreAffichageDeSelection(TypeGenreRessource AGenre) {
    if (AGenre == PartieDivision && GenreMereDernierePartie == Groupe) return gaGroupe;
    return GenreAffichageDuGenreRessource(AGenre);
}

TypeGenreRessourceEtNumero MereDeLaRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
    if (AGenre != PartieDivision) return InitGenreRessourceEtNumero(AGenre, ANumero);
    TBaseXiBrv* base = BaseXiMoteur();
    if (GenreMereDernierePartie == Groupe) {
        uint32_t groupe = 0;
        if (base) {
            const std::vector<uint32_t> groupes =
                base->XiRelationGroupeComposante()->NumerosGroupesContenant(PartieDivision, ANumero);
            if (!groupes.empty()) groupe = groupes.front();
        }
        return InitGenreRessourceEtNumero(Groupe, groupe);
    }
    const uint32_t classe = base && base->XiPartieDeClasse()->Existe(ANumero)
                                ? base->XiPartieDeClasse()->GetNumeroClasse(ANumero)
                                : 0;
    return InitGenreRessourceEtNumero(Classe, classe);
}

uint32_t CodeSelectionRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
    const TypeGenreAffichageListe genre = GenreAffichageDeSelection(AGenre);
    const TypeGenreRessourceEtNumero mere = MereDeLaRessource(AGenre, ANumero);
    uint32_t code = 0;
    if (!GetSelectionDuGenre(genre)->EncoderSelection(mere.Numero, mere.Genre, ANumero, AGenre, code)) return 0;
    return code;
}

void SelectionnerRessourceDansListe(TypeGenreRessource AGenre, uint32_t ANumero, bool ARemplacer) {
    const uint32_t code = CodeSelectionRessource(AGenre, ANumero);
    if (code == 0) return;
    TSelectionAffichageEnListe* selection = GetSelectionDuGenre(GenreAffichageDeSelection(AGenre));
    if (ARemplacer)
        selection->Assigner(code);
    else
        selection->Ajouter(code);
}

void SelectionnerRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
    MemoriserRessourceSelectionnee(AGenre, ANumero);
    SelectionnerRessourceDansListe(AGenre, ANumero, true);
}

bool DecoderSelectionDuGenre(TypeGenreAffichageListe AGenre, uint32_t ACode, uint32_t& ANumeroMere,
                             uint8_t& AGenreMere, uint32_t& ANumeroFille, uint8_t& AGenreFille) {
    uint32_t genreMere = 0, genreFille = 0;
    const bool ok = GetSelectionDuGenre(AGenre)->DecoderSelection(ACode, ANumeroMere, genreMere, ANumeroFille, genreFille);
    AGenreMere = uint8_t(genreMere);
    AGenreFille = uint8_t(genreFille);
    return ok;
}

void RafraichirCompositionDesListes() {
    const TypeGenreAffichageListe genre = GenreAffichageCourant();
    if (genre < gaMatiere || genre > gaService) return;
    if (ComPtr<IMoteurAffichage> moteur = GetMoteurAffichage()) moteur->RafraichirComposition(true, true);
}
