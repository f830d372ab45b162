#include "ui/controls/VqbsSkinData.h"

#include "foundation/graphics/BitmapChangeColor.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqGraphicType.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>

// The resources of a static library are registered by a call from outside any namespace.
static void InitialiserRessourcesPeaux() {
    static bool fait = false;
    if (!fait) Q_INIT_RESOURCE(peaux);
    fait = true;
}

namespace {

QFont PoliceParDefaut(bool AGras) {
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    police.setBold(AGras);
    return police;
}

bool SansRecoloriage(const QString& ANom) {
    const QString nom = ANom.toUpper();
    return nom.contains(u"MASK") || nom.contains(u"CI_");
}

} // namespace

TVqbsSkinData::TVqbsSkinData() {
    // Positions 0 to 6: check boxes, group box titles, bullet titles, then title panels.
    const QColor noir(Qt::black), blanc(Qt::white);
    const struct {
        bool Gras;
        QColor Couleur;
    } polices[] = {{false, noir}, {false, noir}, {false, noir}, {true, blanc}, {false, noir}, {true, noir}, {true, {}}};
    for (uint8_t i = 0; i < 7; ++i) {
        FPolices[i] = PoliceParDefaut(polices[i].Gras);
        FCouleursPolices[i] = polices[i].Couleur;
    }
}

TVqbsSkinData::~TVqbsSkinData() {
    const std::vector<IAbonneSkin*> abonnes = FAbonnes;
    for (IAbonneSkin* abonne : abonnes) abonne->SkinDetruite(this);
}

TVqbsSkinData& TVqbsSkinData::Standard() {
    static TVqbsSkinData* const standard = [] {
        auto* skin = new TVqbsSkinData; // lives until the process ends, as the controls that read it
        skin->ChargerPeau(QStringLiteral(":/tlx/peaux/standard/standard.peau"));
        skin->SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursReference));
        return skin;
    }();
    return *standard;
}

namespace {
// Read and named on the windows' thread only.
TVqbsSkinData* g_skinParDefaut = nullptr;
} // namespace

TVqbsSkinData& TVqbsSkinData::ParDefaut() { return g_skinParDefaut ? *g_skinParDefaut : Standard(); }

TVqbsSkinData* TVqbsSkinData::ParDefautNomme() { return g_skinParDefaut; }

void TVqbsSkinData::DefinirParDefaut(TVqbsSkinData* ASkin) { g_skinParDefaut = ASkin; }

void TVqbsSkinData::ChargerPeau(const QString& AChemin) {
    InitialiserRessourcesPeaux();
    QFile fichier(AChemin);
    if (!fichier.open(QIODevice::ReadOnly))
        throw EPeauInvalide(u"Peau introuvable : " + AChemin.toStdU16String());
    std::map<QString, TObjetSkin> objets = LirePeau(QString::fromUtf8(fichier.readAll()), AChemin);
    const QString dossier = QFileInfo(AChemin).path() + u'/';
    TListeImages images;
    // Every key of [images] names a picture file beside the skin file.
    if (const auto section = objets.find(QStringLiteral("images")); section != objets.end()) {
        const TObjetSkin& liste = section->second;
        for (const QString& clef : liste.Clefs()) {
            QImage image(dossier + liste.Texte(clef));
            if (image.isNull())
                throw EPeauInvalide(u"Peau " + AChemin.toStdU16String() + u" : image illisible " +
                                    liste.Texte(clef).toStdU16String());
            image.convertTo(QImage::Format_ARGB32);
            images.push_back({clef, std::move(image)});
        }
    }
    if (const auto section = objets.find(QStringLiteral("polices")); section != objets.end())
        for (uint8_t i = 0; i < 7; ++i)
            if (section->second.Existe(QString::number(i))) {
                QColor couleur;
                FPolices[i] = section->second.Police(QString::number(i), &couleur);
                FCouleursPolices[i] = couleur;
            }
    FObjets = std::move(objets);
    FImagesSkin = std::move(images);
}

const TObjetSkin* TVqbsSkinData::ObjetSkin(const QString& ANom) const {
    const auto trouve = FObjets.find(ANom);
    return trouve == FObjets.end() ? nullptr : &trouve->second;
}

const TObjetSkin& TVqbsSkinData::Objet(const QString& ANom) const {
    const TObjetSkin* objet = ObjetSkin(ANom);
    if (!objet) throw EPeauInvalide(u"Peau : élément [" + ANom.toStdU16String() + u"] absent");
    return *objet;
}

const QImage* TVqbsSkinData::ImageSkin(const QString& ANom) const {
    for (const TImageNommee& image : FImagesSkin)
        if (image.Nom == ANom) return &image.Image;
    return nullptr;
}

void TVqbsSkinData::SetSkinJeuxCouleurs(const TJeuxCouleurs& AJeu) {
    if (FSkinJeuxCouleurs.EstVide()) {
        FSkinJeuxCouleurs = FJeuxCouleursOrigine = AJeu;
        FImagesSkinOrigine = FImagesSkin;
        FImagesEnregistreesOrigine = std::make_unique<TListeImages>(FImagesEnregistrees);
        return;
    }
    FSkinJeuxCouleurs = FJeuxCouleursOrigine;
    for (size_t i = 0; i < FImagesSkin.size() && i < FImagesSkinOrigine.size(); ++i)
        FImagesSkin[i].Image = FImagesSkinOrigine[i].Image;
    for (size_t i = 0; i < FImagesEnregistrees.size() && i < FImagesEnregistreesOrigine->size(); ++i)
        FImagesEnregistrees[i] = (*FImagesEnregistreesOrigine)[i];
    RecolorerImages({&FImagesSkin, &FImagesEnregistrees}, FJeuxCouleursOrigine, &AJeu, false);
    FSkinJeuxCouleurs = AJeu;
    const std::vector<IAbonneSkin*> abonnes = FAbonnes;
    for (IAbonneSkin* abonne : abonnes)
        if (std::find(FAbonnes.begin(), FAbonnes.end(), abonne) != FAbonnes.end()) abonne->SkinChangee(this);
}

void TVqbsSkinData::DonnerPolice(QWidget& AWidget, uint8_t ANombre, bool ACouleur) {
    const QFont& skin = GetPolice(ANombre);
    QFont police = AWidget.font();
    if (police.family() != skin.family()) police.setFamily(skin.family());
    if (police.pointSize() != skin.pointSize()) police.setPointSize(skin.pointSize());
    if (police.bold() != skin.bold()) police.setBold(skin.bold());
    if (police.italic() != skin.italic()) police.setItalic(skin.italic());
    if (police != AWidget.font()) AWidget.setFont(police);
    if (!ACouleur) return;
    if (const QColor c = CouleurPolice(ANombre);
        c.isValid() && AWidget.palette().color(QPalette::WindowText) != c) {
        QPalette p = AWidget.palette();
        p.setColor(QPalette::WindowText, c);
        AWidget.setPalette(p);
    }
}

QFont& TVqbsSkinData::GetPolice(uint8_t ANombre) {
    const uint8_t n = ANombre % 128;
    auto trouvee = FPolices.find(n);
    if (trouvee == FPolices.end()) trouvee = FPolices.emplace(n, QFont()).first;
    return trouvee->second;
}

QColor TVqbsSkinData::CouleurPolice(uint8_t ANombre) const {
    const auto trouvee = FCouleursPolices.find(ANombre % 128);
    return trouvee == FCouleursPolices.end() ? QColor() : trouvee->second;
}

void TVqbsSkinData::EnregistrerImage(QImage ABitmap, const QString& ANom, bool ARecolorer,
                                     const TJeuxCouleurs* AJeuSource) {
    if (FImagesEnregistreesOrigine) FImagesEnregistreesOrigine->push_back({ANom, ABitmap});
    TListeImages une{{ANom, std::move(ABitmap)}};
    if (ARecolorer)
        RecolorerImages({&une}, AJeuSource ? *AJeuSource : JeuCouleurs(JeuCouleursReference), nullptr, false);
    FImagesEnregistrees.push_back(std::move(une.front()));
}

QImage* TVqbsSkinData::ChercherImage(const QString& ANom) {
    for (TImageNommee& image : FImagesEnregistrees)
        if (image.Nom.compare(ANom, Qt::CaseInsensitive) == 0) return &image.Image;
    return nullptr;
}

void TVqbsSkinData::RechargerImages() {
    QStringList noms;
    for (const TImageNommee& image : FImagesEnregistrees) noms.append(image.Nom);
    for (const QString& nom : noms) {
        const QImage chargee = CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, nom);
        if (FImagesEnregistreesOrigine)
            for (TImageNommee& origine : *FImagesEnregistreesOrigine)
                if (origine.Nom.compare(nom, Qt::CaseInsensitive) == 0) {
                    origine.Image = chargee;
                    break;
                }
        for (TImageNommee& image : FImagesEnregistrees)
            if (image.Nom.compare(nom, Qt::CaseInsensitive) == 0) {
                TListeImages une{{nom, chargee}};
                RecolorerImages({&une}, JeuCouleurs(JeuCouleursReference), nullptr, false);
                image.Image = une.front().Image;
                break;
            }
    }
}

bool TVqbsSkinData::RecolorerImages(const std::vector<TListeImages*>& ALists, const TJeuxCouleurs& AJeuSource,
                                    const TJeuxCouleurs* AJeuCible, bool AUniquementJeu) {
    const TJeuxCouleurs& cible = AJeuCible ? *AJeuCible : FSkinJeuxCouleurs;
    // Onto the same shades the pictures stay as they are: the curves would still give every
    // colour that is not a shade of the set the set's hue.
    if (cible.MemesCouleurs(AJeuSource)) return true;
    TBitmapChangeColor changeur;
    // A grey target set recolours the greys too (the disabled pictures follow it).
    if (TUtilitairesCouleur::EstUnNiveauDeGris(cible.CouleurSombre)) changeur.FIgnoreGris = false;
    changeur.FChangeSeulementCouleursDuJeuDeCouleur = AUniquementJeu;
    for (TypeEnumFlagCouleurs f : {fcSombre, fcFoncee, fcMoyen2, fcMoyen1, fcClaire, fcLegere, fcLight})
        changeur.AjouterCouleursEnCorrespondance(AJeuSource.GetCouleur(f), cible.GetCouleur(f));
    for (TListeImages* liste : ALists) {
        const bool listeSkin = liste == &FImagesSkin;
        for (TImageNommee& image : *liste) {
            if (listeSkin && SansRecoloriage(image.Nom)) continue;
            if (!ChangerImage(changeur, image.Image)) return false;
        }
    }
    return true;
}

bool TVqbsSkinData::RecolorerCouleur(QImage& AImage, TColor ACouleurSource, bool AUniquementJeu,
                                     TColor ACouleurCible) {
    TBitmapChangeColor changeur;
    changeur.FChangeSeulementCouleursDuJeuDeCouleur = AUniquementJeu;
    changeur.AjouterCouleursEnCorrespondance(ACouleurSource, ACouleurCible);
    return ChangerImage(changeur, AImage);
}

bool TVqbsSkinData::RecolorerCouleur(TListeImages& AImages, TColor ACouleurSource, bool AUniquementJeu,
                                     TColor ACouleurCible) {
    TBitmapChangeColor changeur;
    changeur.FChangeSeulementCouleursDuJeuDeCouleur = AUniquementJeu;
    changeur.AjouterCouleursEnCorrespondance(ACouleurSource, ACouleurCible);
    for (TImageNommee& image : AImages)
        if (!ChangerImage(changeur, image.Image)) return false;
    return true;
}

void TVqbsSkinData::Abonner(IAbonneSkin* AAbonne) {
    if (std::find(FAbonnes.begin(), FAbonnes.end(), AAbonne) == FAbonnes.end()) FAbonnes.push_back(AAbonne);
}

void TVqbsSkinData::Desabonner(IAbonneSkin* AAbonne) {
    FAbonnes.erase(std::remove(FAbonnes.begin(), FAbonnes.end(), AAbonne), FAbonnes.end());
}
