#include "exchange/nationalxml/DbXMLReader.h"

#include "exchange/importdb/TablesTransitoires.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Format.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <cstring>

using namespace db_xml_reader_messages;

TLX_CLASS_IMPL(TDbXMLReader)

namespace db_xml_reader {
const String Vide;
const TAttributsSax SansAttributs;

// Characters below 33 removed at both ends: the text itself when it has none there, else a copy
// kept in ACopie.
const String& Rogner(const String& ATexte, String& ACopie) {
    size_t debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte[debut] < 33) ++debut;
    while (fin > debut && ATexte[fin - 1] < 33) --fin;
    if (debut == 0 && fin == ATexte.size()) return ATexte;
    ACopie.assign(ATexte, debut, fin - debut);
    return ACopie;
}

TArticleDbXML* NouvelArticle(TClasseArticle AClasse) {
    TArticle_* a = CreerArticleTransitoire(AClasse, nullptr, IndiceArticleNul);
    // The walk up the class chain costs less than a dynamic_cast, at every article read.
    auto* article =
        a && a->InheritsFrom(&TArticleDbXML::ClassInfo) ? static_cast<TArticleDbXML*>(a) : nullptr;
    if (!article && a) a->Recycler();
    return article;
}

TDateTime DateDeMillisecondes(int64_t AMillisecondes) {
    return TDateTime(25569.0 + double(AMillisecondes) / 86400000.0);
}
} // namespace db_xml_reader

TDbXMLReader::TDbXMLReader(TBaseDbXML* ABase, TDbXMLReader* AParent, TClasseArticle AClasseArticle,
                           TTableDbXML* ATable)
    : Base(ABase), Table(ATable), Parent(AParent), FClasse(AParent ? AClasseArticle : nullptr) {
    if (AParent) {
        Lecteur = AParent->Lecteur;
        Profondeur = 1;
    }
    if (AClasseArticle) {
        if (TArticleDbXML* modele = db_xml_reader::NouvelArticle(AClasseArticle)) {
            modele->DeclarerAssociations(this);
            modele->DeclarerChamps(this);
            modele->Recycler();
        }
    }
    if (AParent) InitialiserNoeudRacine();
}

TDbXMLReader::~TDbXMLReader() {
    Fils.clear();
    LibererArticle();
}

void TDbXMLReader::InitialiserNoeudRacine() {
    if (Parent) {
        NoeudRacine = Parent->NoeudRacine;
        return;
    }
    for (const auto& a : Associations)
        if (a.FType == TN_NoeudRacine) {
            NoeudRacine = a.FNom;
            return;
        }
}

void TDbXMLReader::AjouterAssociation(const String& ANom, TypeNoeud AType, TClasseArticle AClasseArticle) {
    Associations.push_back({ANom, AType, AClasseArticle});
    FNomsDeclaresAJour = false;
    if (AType == TN_NoeudRacine) NoeudRacine = ANom;
}

void TDbXMLReader::DefinirNombreChamps(int32_t ANombre) {
    NomsChamps.assign(size_t(std::max(ANombre, 0)), String());
    FNomsDeclaresAJour = false;
}

void TDbXMLReader::DefinirNomChamp(int32_t ANumero, const String& ANom) {
    if (ANumero >= 0 && size_t(ANumero) < NomsChamps.size()) NomsChamps[size_t(ANumero)] = ANom;
    FNomsDeclaresAJour = false;
}

void TDbXMLReader::ViderAssociations() {
    Associations.clear();
    NomsChamps.clear();
    FNomsDeclaresAJour = false;
}

inline TDbXMLReader::TNomRetenu& TDbXMLReader::NomRetenu(const String& ANom) {
    const uintptr_t adresse = reinterpret_cast<uintptr_t>(&ANom);
    return FNomsRetenus[((adresse >> 4) ^ (adresse >> 10)) % FNomsRetenus.size()];
}

inline const TDbXMLReader::TNomDeclare* TDbXMLReader::NomDeclare(const String& ANom, bool ANomElement) {
    // An element name of this parse answered before: found again by its address alone.
    if (FNomsDeclaresAJour && ANomElement && Lecteur) {
        const TNomRetenu& retenu = NomRetenu(ANom);
        const uint64_t analyse = Lecteur->AnalyseEnCours();
        if (retenu.Adresse == &ANom && analyse != 0 && retenu.Analyse == analyse)
            return retenu.Trouve ? &retenu.Declare : nullptr;
    }
    return NomDeclareCherche(ANom, ANomElement);
}

const TDbXMLReader::TNomDeclare* TDbXMLReader::NomDeclareCherche(const String& ANom, bool ANomElement) {
    if (!FNomsDeclaresAJour) {
        FNomsDeclares.clear();
        for (size_t i = 0; i < Associations.size(); ++i) {
            TNomDeclare& d = FNomsDeclares[Associations[i].FNom];
            if (d.Association < 0) d.Association = int32_t(i);
        }
        for (size_t i = 0; i < NomsChamps.size(); ++i) {
            if (NomsChamps[i].empty()) continue;
            TNomDeclare& d = FNomsDeclares[NomsChamps[i]];
            if (d.Champ < 0) d.Champ = int32_t(i);
        }
        FNomsDeclaresAJour = true;
        for (TNomRetenu& r : FNomsRetenus) r.Adresse = nullptr;
    }
    TNomRetenu& retenu = NomRetenu(ANom);
    const uint64_t analyse = ANomElement && Lecteur ? Lecteur->AnalyseEnCours() : 0;
    if (retenu.Adresse == &ANom) {
        if (analyse != 0 && retenu.Analyse == analyse) return retenu.Trouve ? &retenu.Declare : nullptr;
        // Compared as bytes, cheaper than the strings compared character by character.
        if (retenu.Nom.size() == ANom.size() &&
            std::memcmp(retenu.Nom.data(), ANom.data(), ANom.size() * sizeof(char16_t)) == 0) {
            retenu.Analyse = analyse;
            return retenu.Trouve ? &retenu.Declare : nullptr;
        }
    }
    const auto it = FNomsDeclares.find(ANom);
    retenu.Adresse = &ANom;
    retenu.Nom = ANom;
    retenu.Trouve = it != FNomsDeclares.end();
    retenu.Declare = retenu.Trouve ? it->second : TNomDeclare();
    retenu.Analyse = analyse;
    return retenu.Trouve ? &retenu.Declare : nullptr;
}

const TAssociationCleBaseDbXML* TDbXMLReader::Association(const String& ANom) {
    const TNomDeclare* d = NomDeclare(ANom, true);
    return d && d->Association >= 0 ? &Associations[size_t(d->Association)] : nullptr;
}

inline TypeNoeud TDbXMLReader::TypeDuNoeud(const String& ANom, int32_t* AChamp, bool ANomElement,
                                           bool AJournaliserInconnu) {
    if (const TNomDeclare* d = NomDeclare(ANom, ANomElement)) {
        if (d->Association >= 0) return Associations[size_t(d->Association)].FType;
        if (d->Champ >= 0) {
            if (AChamp) *AChamp = d->Champ;
            return TN_NoeudChamp;
        }
    }
    if (AJournaliserInconnu) {
        if (!ANomElement)
            JournaliserInconnu(ANom);
        else if (++Racine()->FElementsInconnus <= ElementsInconnusNommes)
            JournaliserInconnu(ANom);
    }
    return TN_Aucun;
}

void TDbXMLReader::JournaliserInconnu(const String& ANom) {
    if (Table)
        Base->Journaliser(1, Format(RS_NoeudTableNonConnu, String(Table->ClasseArticle()->Name), ANom),
                          false);
    else
        Base->Journaliser(1, Format(RS_NoeudNonConnu, ANom), false);
}

void TDbXMLReader::startElement(const String& ALocalName, const TAttributsSax& AAttributs) {
    TTraitementSax::startElement(ALocalName, AAttributs);
    const TNoeudDbXML noeud{ALocalName, db_xml_reader::Vide, AAttributs};
    Texte.clear();
    TraiterDebut(noeud);
    if (Parent) ++Profondeur;
}

void TDbXMLReader::endElement(const String& ALocalName) {
    TTraitementSax::endElement(ALocalName);
    Base->AvancerProgression();
    TDbXMLReader* traitant = this;
    if (Parent) {
        --Profondeur;
        if (Profondeur == 0) {
            traitant = Parent;
            --Parent->Profondeur;
        }
    }
    const TNoeudDbXML noeud{ALocalName, Texte, db_xml_reader::SansAttributs};
    traitant->TraiterFin(noeud);
    Texte.clear();
    if (Profondeur == 0 && Parent) {
        TDbXMLReader* parent = Parent;
        Lecteur->SetContentHandler(parent);
        parent->LibererFils(this); // this is gone
    }
}

void TDbXMLReader::characters(const String& AChunk) {
    // Blanks alone before any text (between elements) are no text; after some, they belong to
    // it: the parser hands a character reference ("Jean&#32;Paul") as a chunk of its own.
    if (Texte.empty() && std::all_of(AChunk.begin(), AChunk.end(), [](char16_t c) { return c < 33; })) return;
    Texte += AChunk;
}

void TDbXMLReader::TraiterDebut(const TNoeudDbXML& ANoeud) {
    ComPtr<IErreurStatut> erreur;
    int32_t champ = -1;
    const TypeNoeud type = TypeDuNoeud(ANoeud.FNodeName, &champ, true);
    // Taken back by the element's end, which this reader handles too (a nested table's end
    // included: its sub-reader hands it back).
    FNoeudsOuverts.push_back({type, champ});
    switch (type) {
    case TN_NoeudTable:
        OuvrirTable(ANoeud, false, erreur);
        break;
    case TN_NoeudTableArticle:
        OuvrirTable(ANoeud, true, erreur);
        break;
    case TN_NoeudArticle:
        CreerArticle(ANoeud, erreur);
        break;
    default:
        break;
    }
    if (erreur) Base->JournaliserResultat(erreur.get());
}

void TDbXMLReader::TraiterFin(const TNoeudDbXML& ANoeud) {
    ComPtr<IErreurStatut> erreur;
    int32_t champ = -1;
    TypeNoeud type = TN_Aucun;
    if (!FNoeudsOuverts.empty()) {
        type = FNoeudsOuverts.back().Type;
        champ = FNoeudsOuverts.back().Champ;
        FNoeudsOuverts.pop_back();
    }
    // An unknown element was journaled (or counted) at its start.
    if (type == TN_Aucun) type = TypeDuNoeud(ANoeud.FNodeName, &champ, true, false);
    switch (type) {
    case TN_NoeudArticle:
        TerminerArticle();
        break;
    case TN_NoeudChamp:
        AffecterChamp(ANoeud.FNodeName, champ, ANoeud.FText, erreur);
        break;
    case TN_NoeudTableArticle:
        if (!Fils.empty()) Fils.front()->TerminerArticle();
        break;
    default:
        break;
    }
    if (erreur) Base->JournaliserResultat(erreur.get());
}

void TDbXMLReader::OuvrirTable(const TNoeudDbXML& ANoeud, bool AUnArticle, ComPtr<IErreurStatut>& AErreur) {
    const auto* association = Association(ANoeud.FNodeName);
    TTableDbXML* table = association ? Base->TableDeClasse(association->FArticleDbXML) : nullptr;
    if (!table) {
        const String message = Format(RS_TableNonOuverte, ANoeud.FNodeName);
        Base->Journaliser(2, message, false);
        AErreur = ErreurStatutDbXML(message, statut_db_xml::ErreurJournalisee);
        return;
    }
    // The nested articles link to this one: it must be in its table, with its key.
    EcrireArticle();
    if (!AUnArticle && !Parent) Base->Journaliser(0, Format(RS_LectureDonnees, ANoeud.FNodeName), true);
    Fils.push_back(NouveauFils(association->FArticleDbXML, table));
    TDbXMLReader* fils = Fils.back().get();
    ReserverArticles(fils, ANoeud.FNodeName, AUnArticle);
    if (AUnArticle) fils->CreerArticle(ANoeud, AErreur);
    Lecteur->SetContentHandler(fils);
}

void TDbXMLReader::CreerArticle(const TNoeudDbXML& ANoeud, ComPtr<IErreurStatut>& AErreur) {
    if (!Table) return;
    LibererArticle();
    ArticleCree = false;
    ArticleRefuse = false;
    ArticleCourant = ArticleEnPlace();
    if (!ArticleCourant) return;
    ArticleCourant->ArticleParent = Parent ? Parent->ArticleCourant : nullptr;
    ArticleCourant->CleTrouvee.Reference = ReferenceArticleNulle;
    ArticleCourant->Base = Base;
    ArticleCourant->LierAuParent(AErreur);
    if (AErreur) {
        ArticleRefuse = true;
        if (EnPlace()) PasserEnTransitoire();
        return;
    }
    ArticleCourant->SetNoeudRacine(NoeudRacine);
    ArticleAEcrire = true;
    // A file of ever new attributes would fill the journal: the first few unknown ones of a file
    // are journaled, the others counted, and their count journaled once the file is read.
    TDbXMLReader* racine = Racine();
    for (const auto& [nom, valeur] : ANoeud.FListeAttributs) {
        Base->AvancerProgression();
        ComPtr<IErreurStatut> erreur;
        int32_t champ = -1;
        const bool nommer = racine->FAttributsNonGeres < AttributsNonGeresNommes;
        if (TypeDuNoeud(nom, &champ, false, nommer) == TN_NoeudChamp)
            AffecterChamp(nom, champ, valeur, erreur);
        else if (++racine->FAttributsNonGeres <= AttributsNonGeresNommes)
            Base->Journaliser(1, Format(RS_AttributNonGere, nom), false);
        if (erreur) Base->JournaliserResultat(erreur.get());
    }
}

void TDbXMLReader::AffecterChamp(const String& ANom, int32_t AChamp, const String& ATexte,
                                 ComPtr<IErreurStatut>& AErreur) {
    if (!ArticleCourant || !ArticleValide()) {
        Base->Journaliser(1, Format(RS_ChampSansArticle, ANom), false);
        return;
    }
    // In its table already, the article changes through a copy that is written back whole, so
    // that the table's indexes follow.
    if (ArticleCree && EnPlace()) {
        PasserEnTransitoire();
        if (!ArticleCourant) return;
    }
    String copie;
    ArticleCourant->Convertir(AChamp, db_xml_reader::Rogner(ATexte, copie), AErreur);
    if (AErreur) return;
    if (ArticleRefuse)
        AErreur = ErreurStatutDbXML(resultat_messages::RS_DepuisSystemeBaseDeDonnees, statut_db_xml::Erreur);
    else
        ArticleAEcrire = true;
}

void TDbXMLReader::EcrireArticle() {
    if (!ArticleAEcrire) return;
    ArticleAEcrire = false;
    if (ArticleRefuse || !ArticleCourant || !ArticleValide()) return;
    if (EnPlace()) {
        if (ArticleCree) return;
        if (Table->AjouterEnPlace(ArticleCourant) != IndiceArticleNul) {
            ArticleCree = true;
            return;
        }
        // Refused by its table, as a copy's creation would be: it goes on outside the table.
        PasserEnTransitoire();
        Base->JournaliserResultat(
            ErreurStatutDbXML(resultat_messages::RS_DepuisSystemeBaseDeDonnees, statut_db_xml::Erreur).get());
        return;
    }
    ComPtr<IErreur> erreurEcriture;
    if (ArticleCree)
        ArticleCourant->Modifier(nullptr, erreurEcriture);
    else
        ArticleCourant->Creer(Table, erreurEcriture);
    if (!erreurEcriture)
        ArticleCree = true;
    else
        Base->JournaliserResultat(
            ErreurStatutDbXML(resultat_messages::RS_DepuisSystemeBaseDeDonnees, statut_db_xml::Erreur).get());
}

void TDbXMLReader::TerminerArticle() {
    if (!ArticleCourant) return;
    EcrireArticle();
    ComPtr<IErreurStatut> erreur;
    ArticleCourant->Terminer(erreur);
    if (erreur) Base->JournaliserResultat(erreur.get());
    LibererArticle();
}

void TDbXMLReader::LibererArticle() {
    EcrireArticle();
    if (EnPlace()) {
        if (!ArticleCree) Table->AbandonnerEnPlace(ArticleCourant->Indice);
    } else if (ArticleCourant && ArticleCourant->EstValide()) {
        ArticleCourant->Recycler();
    }
    ArticleCourant = nullptr;
}

TArticleDbXML* TDbXMLReader::ArticleEnPlace() {
    const TClasseArticle classe = Table->ClasseArticle();
    if (!FArticleEnPlace || FArticleEnPlace->ClassType() != classe) {
        FArticleEnPlace.reset();
        TArticle_* a = classe->Construire(Table, Table->ChampArticles(), 0, 0);
        if (!a) return nullptr;
        // The walk up the class chain costs less than a dynamic_cast.
        if (!a->InheritsFrom(&TArticleDbXML::ClassInfo)) {
            delete a;
            return nullptr;
        }
        FArticleEnPlace.reset(static_cast<TArticleDbXML*>(a));
    }
    FArticleEnPlace->Table = Table;
    FArticleEnPlace->Indice = Table->NouvelArticleEnPlace();
    FArticleEnPlace->Position = IndiceArticleNul;
    return FArticleEnPlace.get();
}

void TDbXMLReader::PasserEnTransitoire() {
    TArticleDbXML* enPlace = FArticleEnPlace.get();
    const int32_t indice = enPlace->Indice;
    TArticle_* a = CreerArticleTransitoire(Table->ClasseArticle(), Table, indice + 1);
    auto* copie = a && a->InheritsFrom(&TArticleDbXML::ClassInfo) ? static_cast<TArticleDbXML*>(a) : nullptr;
    if (!copie && a) a->Recycler();
    if (copie) {
        copie->ArticleParent = enPlace->ArticleParent;
        copie->Base = enPlace->Base;
        copie->CleTrouvee = enPlace->CleTrouvee;
        if (!ArticleCree) copie->OublierOrigine();
    }
    if (!ArticleCree) Table->AbandonnerEnPlace(indice);
    ArticleCourant = copie;
}

void TDbXMLReader::ReserverArticles(TDbXMLReader* AFils, const String& ANoeud, bool AUnArticle) {
    TDbXMLReader* racine = Racine();
    TTableDbXML* table = AFils->Table;
    if (!table || racine->FNombresParElement.empty()) return;
    std::vector<TTableDbXML*>& reservees = racine->FTablesReservees;
    if (std::find(reservees.begin(), reservees.end(), table) != reservees.end()) return;
    reservees.push_back(table);
    const auto nombre = [&](const String& ANom) {
        const auto it = racine->FNombresParElement.find(ToUtf8(ANom));
        return it == racine->FNombresParElement.end() ? int64_t(0) : int64_t(it->second);
    };
    int64_t attendus = AUnArticle ? nombre(ANoeud) : 0;
    if (!AUnArticle)
        for (const auto& a : AFils->Associations)
            if (a.FType == TN_NoeudArticle) attendus += nombre(a.FNom);
    // Tags a hostile file repeats where no article is made reserve no more than a large real file
    // needs; beyond, the columns grow as they go.
    attendus = std::min<int64_t>(attendus, ArticlesReservesMaximum);
    if (attendus > 0) table->Reserver(table->NombreArticles() + int32_t(attendus));
}

TDbXMLReader* TDbXMLReader::Racine() {
    TDbXMLReader* r = this;
    while (r->Parent) r = r->Parent;
    return r;
}

std::unique_ptr<TDbXMLReader> TDbXMLReader::NouveauFils(TClasseArticle AClasse, TTableDbXML* ATable) {
    std::unique_ptr<TDbXMLReader> fils;
    if (FFilsLibre && FFilsLibre->FClasse == AClasse) {
        fils = std::move(FFilsLibre);
    } else {
        std::vector<std::unique_ptr<TDbXMLReader>>& libres = Racine()->FLibres[AClasse];
        if (libres.empty()) return std::make_unique<TDbXMLReader>(Base, this, AClasse, ATable);
        fils = std::move(libres.back());
        libres.pop_back();
    }
    fils->Base = Base;
    fils->Table = ATable;
    fils->Parent = this;
    fils->Lecteur = Lecteur;
    fils->Profondeur = 1;
    fils->Texte.clear();
    fils->FNoeudsOuverts.clear();
    fils->ArticleCree = fils->ArticleRefuse = fils->ArticleAEcrire = false;
    fils->InitialiserNoeudRacine();
    return fils;
}

void TDbXMLReader::LibererFils(TDbXMLReader* AFils) {
    for (auto it = Fils.begin(); it != Fils.end(); ++it)
        if (it->get() == AFils) {
            std::unique_ptr<TDbXMLReader> fils = std::move(*it);
            Fils.erase(it);
            // Finished as a freed one would be, then kept for the next table of its class.
            fils->Fils.clear();
            fils->LibererArticle();
            if (FFilsLibre) {
                const TClasseArticle classe = FFilsLibre->FClasse;
                Racine()->FLibres[classe].push_back(std::move(FFilsLibre));
            }
            FFilsLibre = std::move(fils);
            return;
        }
}

void TDbXMLReader::LireFichier(const String& AChemin, const String&, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    String message;
    std::unique_ptr<TLecteurSax> lecteur =
        TUtilitairesSAX::GetXMLReader(TUtilitairesSAX::VendeurGenerique, message);
    Lecteur = lecteur.get();
    platform::FileInfo infos;
    if (platform::GetFileInfo(CheminSysteme(AChemin), infos))
        Base->DateFichier = db_xml_reader::DateDeMillisecondes(platform::UtcToLocalMs(infos.creationUtcMs));
    const String nom = ExtractFileName(AChemin);
    if (!lecteur) {
        AErreur = ErreurStatutDbXML(message, statut_db_xml::Erreur);
        return;
    }
    TGestionnaireErreurSax erreurs;
    lecteur->SetErrorHandler(&erreurs);
    TEcranPatienceImport* ecran = Base->EcranPatience();
    ecran->Position = 0;
    ecran->Texte = Format(RS_OuvertureFichier, nom);
    ecran->Actualiser();
    // The size of the work by a scan of the bytes, then the one parse. A file the parse finds
    // corrupted leaves nothing read from it: neither its journal lines nor any article.
    struct TJournalRetenu {
        TBaseDbXML* Base;
        explicit TJournalRetenu(TBaseDbXML* ABase) : Base(ABase) { Base->RetenirJournal(); }
        // The lines held are written when the parse ends, well or by a handler's exception (a
        // corrupted file's are dropped before).
        ~TJournalRetenu() {
            try {
                Base->LibererJournal(true);
            } catch (...) {
            }
        }
    };
    try {
        FTablesReservees.clear();
        FNoeudsOuverts.clear();
        int32_t attributs = 0;
        ecran->Maximum = TLecteurSax::CompterNoeuds(AChemin, &FNombresParElement, &attributs);
        // Refused before the parse, which would spend its time on them.
        if (attributs > TLecteurSax::AttributsMaximum)
            throw ESaxParseException(Format(lecteur_sax_messages::RS_TropDAttributs, TLecteurSax::AttributsMaximum));
        FAttributsNonGeres = 0;
        FElementsInconnus = 0;
        ecran->Texte = Format(RS_LectureFichier, nom);
        ecran->Actualiser();
        lecteur->SetContentHandler(this);
        const TBaseDbXML::TArticlesVivants avant = Base->ArticlesVivants();
        TJournalRetenu journal(Base);
        try {
            lecteur->Parser(AChemin);
            if (FElementsInconnus > ElementsInconnusNommes)
                Base->Journaliser(1, Format(RS_AutresNoeudsNonConnus, FElementsInconnus - ElementsInconnusNommes),
                                  false);
            if (FAttributsNonGeres > AttributsNonGeresNommes)
                Base->Journaliser(1, Format(RS_AutresAttributsNonGeres, FAttributsNonGeres - AttributsNonGeresNommes),
                                  false);
        } catch (const Exception&) {
            if (erreurs.Erreur()) {
                Fils.clear();
                LibererArticle();
                Base->LibererJournal(false);
                Base->DetruireArticlesDepuis(avant);
            }
            throw;
        }
    } catch (const Exception& e) {
        // Sub-readers left open by a file that stopped half-way go with it.
        Fils.clear();
        LibererArticle();
        const String cause = erreurs.Erreur() ? erreurs.Erreur()->Message() : e.Message();
        Base->Journaliser(2, cause, false);
        AErreur = ErreurStatutDbXML(Format(RS_FichierCorrompu, nom), statut_db_xml::Erreur);
    }
    lecteur->SetContentHandler(nullptr);
    lecteur->SetErrorHandler(nullptr);
    Lecteur = nullptr;
    if (!AErreur) {
        ecran->Position = ecran->Maximum;
        ecran->Actualiser();
    }
}
