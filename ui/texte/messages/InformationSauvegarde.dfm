object InformationSauvegarde: TVqTraductionEditeur
  TexteRiche = 
    '{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}'#10'\pard' +
    ' La base est sauvegard\''e9e chaque nuit dans le dossier des arch' +
    'ives.\par'#10'}'
  Titre = 'Sauvegarde'
  LargeurEditeur = 340
  HauteurEditeur = 70
  Information.Possible = True
  TypeCourant = VqInformation
end
